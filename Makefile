# Kestrova: `make run` builds and starts the program, `make test` builds and runs the test suite.
JOBS ?= $(shell nproc)
BUILD := build
TEST_BUILD := build-test
BENCH_BUILD := build-bench
FUZZ_BUILD := build-fuzz

# Lines changed since the branch left main are what `make format` formats; never the whole tree.
FORMAT_BASE ?= $(shell git merge-base HEAD main 2>/dev/null || echo HEAD)

# Ninja keeps all cores busy where make's per-folder steps leave them idle. CMake cannot change a
# build folder's generator in place, so a folder made by another one is set up afresh.
configure = grep -qsx 'CMAKE_GENERATOR:INTERNAL=Ninja' $(1)/CMakeCache.txt || rm -rf $(1); \
	$(2) cmake -G Ninja -S . -B $(1)

.PHONY: run test build deps dev-deps bench fuzz fuzz-check format clean

deps:
	@bash scripts/install-deps

dev-deps:
	@bash scripts/install-deps dev

build: deps
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/kestrova

# The sanitizers' reports need line tables, not a debugger's full view: -g1 compiles faster.
test: deps
	$(call configure,$(TEST_BUILD)) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKESTROVA_SANITIZE=ON \
	  -DKESTROVA_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	$(call configure,$(BENCH_BUILD)) -DCMAKE_BUILD_TYPE=Release -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bash bench/run $(BENCH_BUILD)

# `make fuzz` and `make fuzz-check` may run at once on the one fuzz build: they set it up and build
# it in turn (two builds in one folder spoil each other's outputs), holding build-fuzz.lock, and
# then run side by side, each run with logs and a corpus of its own (fuzz/run).
fuzz_build = { flock 9 && { $(call configure,$(FUZZ_BUILD),CXX=clang++ CC=clang) -DCMAKE_BUILD_TYPE=Debug \
	  -DKESTROVA_TESTS=OFF -DKESTROVA_FUZZ=ON; } && cmake --build $(FUZZ_BUILD) -j $(JOBS) $(1); } 9> $(FUZZ_BUILD).lock

fuzz: dev-deps
	$(call fuzz_build)
	bash fuzz/run $(FUZZ_BUILD)

# CI's check that every fuzz target still compiles and gets going: only the targets and what they
# link are built, their seeds come from the test build's content, and each runs a few seconds.
FUZZ_CHECK_SECONDS ?= 3
fuzz-check: dev-deps
	$(call fuzz_build,--target fuzz_targets)
	FUZZ_SECONDS=$(FUZZ_CHECK_SECONDS) FUZZ_JOBS=$(JOBS) FUZZ_CONTENT=$(CURDIR)/$(TEST_BUILD)/share/kestrova \
	  bash fuzz/run $(FUZZ_BUILD)

format: dev-deps
	git clang-format --force --extensions cpp,h $(FORMAT_BASE)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(FUZZ_BUILD).lock
