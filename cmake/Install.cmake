# What `cmake --install` puts in place: the program, its content folder where the program looks
# for it (<bin>/../share/kestrova), and the menu entry with its icon. Build tools, tests and
# benchmarks are not installed.
include(GNUInstallDirs)

install(TARGETS kestrova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The modules, where the program looks for them (<bin>/../<libdir>/kestrova).
get_property(modules GLOBAL PROPERTY KESTROVA_MODULES)
install(TARGETS ${modules} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kestrova)
if(KESTROVA_SHARED_LIBS)
  # The program's own libraries go to <prefix>/lib/kestrova, where it and they look for each other.
  get_property(libraries GLOBAL PROPERTY KESTROVA_LIBRARIES)
  install(TARGETS ${libraries} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kestrova)
  set_target_properties(kestrova PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/kestrova")
  set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()
install(DIRECTORY ${KESTROVA_CONTENT_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrova)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/kestrova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${KESTROVA_CONTENT_DIR}/icons/kestrova-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME kestrova.png)
endforeach()
