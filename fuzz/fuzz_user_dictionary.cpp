// The user dictionary on arbitrary bytes: every word is trimmed, non-empty and on one line, and
// no word is there twice in any case.
#include "fuzz_support.h"
#include "platform/spelling/spell_checker.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList words = SpellChecker::userDictionaryWords(fuzz::bytesOf(data, size));
    QSet<QString> seen;
    for (const QString &w : words) {
        fuzz::require(!w.isEmpty() && w == w.trimmed());
        fuzz::require(!w.contains(QLatin1Char('\r')) && !w.contains(QLatin1Char('\n')));
        fuzz::require(!seen.contains(w.toLower()));
        seen.insert(w.toLower());
    }
    return 0;
}
