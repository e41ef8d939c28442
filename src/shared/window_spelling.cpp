#include "shared/window_spelling.h"

#include "platform/services.h"
#include "platform/spelling/spell_checker.h"
#include "shared/activity_window.h"
#include "shared/typo_table.h"

namespace WindowSpelling {

SpellChecker *makeChecker(ActivityWindow *window)
{
    auto *checker = new SpellChecker(window);
    checker->setObjectName(QStringLiteral("VSSpell1"));
    QObject::connect(checker, &SpellChecker::helpRequested, window, [window] { window->ShowHelpTopic(HelpTopic); });
    LoadTypoTable(*checker);
    return checker;
}

bool noticeMissingDictionary(ProgramWindow &window, const SpellChecker &checker, bool &shown)
{
    if (checker.hasDictionary() || shown)
        return true;
    shown = true;
    return window.showLoadingError();
}

bool check(ProgramWindow &window, SpellChecker &checker, const QString &text)
{
    checker.setCheckOption(1);
    checker.setText(QString());
    checker.setText(text);
    return window.survives([&checker] { checker.check(); });
}

bool showEndMessage(ProgramWindow &window, int changeCount)
{
    return window
        .ask(changeCount > 0 ? QStringLiteral("Spelling Check has been canceled or has reached the end of your entries")
                             : QStringLiteral("Spelling Check did not change or did not find any misspelled words!"),
             IconInformation, QStringLiteral("Spelling Check"))
        .has_value();
}

} // namespace WindowSpelling
