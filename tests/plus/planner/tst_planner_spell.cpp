// The Daily Planner's spelling check of the day's entry boxes: the built-in typos, the dialog's
// answers, Change All over the later boxes, Cancel, the end messages and a missing dictionary.
#include "planner_fixture.h"
#include "platform/spelling/spell_checker.h"

#include <QTemporaryDir>

namespace {

const QString kNothingChanged = QStringLiteral("Spelling Check did not change or did not find any misspelled words!");
// Which of these two end messages appears tells whether any correction was written back to a box.
const QString kEnded = QStringLiteral("Spelling Check has been canceled or has reached the end of your entries");

DayBoxes entries(const QList<std::pair<int, QString>> &byBox)
{
    DayBoxes boxes;
    // Box indices are 0-based; every box not named keeps its default.
    for (const auto &[box, text] : byBox)
        boxes.entries[box] = text;
    return boxes;
}

} // namespace

class TestPlannerSpell : public QObject {
    Q_OBJECT
private slots:
    void endMessageCountsOnlyChangesWrittenBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("message");
        // Both rows expect the nothing-changed message: an empty box asks nothing, and an ignored
        // word is asked once but changes nothing.
        QTest::newRow("empty boxes") << QString() << false << kNothingChanged;
        QTest::newRow("questioned words only ignored") << QStringLiteral("Wrold fair") << true << kNothingChanged;
    }
    void endMessageCountsOnlyChangesWrittenBack()
    {
        QFETCH(QString, text);
        QFETCH(bool, asks);
        QFETCH(QString, message);
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        // Only box 6 holds text, so at most one question can come from it.
        p.w->setBoxes(entries({{6, text}}));
        if (asks)
            env.spellUi->expect(QStringLiteral("Wrold"), SpellIgnore);
        env.dialogs->expectMessage(message, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QCOMPARE(env.spellUi->asked.size(), asks ? 1 : 0);
        QCOMPARE(p.entry(6)->text(), text);
        // The day is not marked changed, because nothing was written back.
        QCOMPARE(p.w->entriesChanged(), 0);
    }

    void typoCorrectedWithoutDialogMarksTheDay()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        // "teh" is corrected from the built-in typo list without asking the dialog.
        p.w->setBoxes(entries({{2, QStringLiteral("teh dentist")}}));
        // The correction was written back, so the check ends with the canceled-or-end message, not
        // the nothing-changed one.
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        p.action("mOSpell")->trigger();
        QVERIFY(env.spellUi->asked.isEmpty());
        QCOMPARE(p.entry(2)->text(), QStringLiteral("the dentist"));
        QCOMPARE(p.w->entriesChanged(), 1);
        env.dialogs->expectMessage(QStringLiteral("Save changes/entries before next action?"),
                                   QStringLiteral("Daily Planner"), 36, AnswerNo);
        p.pick(p.calendar()->selectedDate().addDays(1));
        QVERIFY(env.dialogs->allUsed());
    }

    void cancelEndsAfterTheBoxInHand()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->setBoxes(entries({{4, QStringLiteral("Call Helo about wrld")}, {5, QStringLiteral("Wrold")}}));
        QStringList selected;
        // Each time the checker reports a word, this records box 4's selection, showing that the
        // word is selected while it is being asked about.
        connect(p.w->checker(), &SpellChecker::wordFound, p.w,
                [&] { selected << p.entry(4)->selectedText(); });
        const QString longer = QStringLiteral("Hello there, a correction long enough to pass the box");
        env.spellUi->expect(QStringLiteral("Helo"), SpellChange, longer, true);
        env.spellUi->expect(QStringLiteral("wrld"), SpellCancel);
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QCOMPARE(selected, (QStringList{QStringLiteral("Helo"), QStringLiteral("wrld")}));
        QCOMPARE(env.help->topics, QList<int>{5050});
        // The box holds at most 45 characters, so "Call " plus the long replacement is cut there.
        QCOMPARE(p.entry(4)->text(), (QStringLiteral("Call ") + longer).left(45));
        QVERIFY(!p.entry(4)->hasSelectedText());
        // Cancel on "wrld" stops the check before box 5, so its word stays and is never asked.
        QCOMPARE(p.entry(5)->text(), QStringLiteral("Wrold"));
        QVERIFY(env.spellUi->allUsed());
    }

    // The dialog is told where the box in hand is, so it can leave the word in sight.
    void questionCarriesTheBoxInHand()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->setBoxes(entries({{2, QStringLiteral("Helo")}, {9, QStringLiteral("Wrold")}}));
        env.spellUi->expect(QStringLiteral("Helo"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("Wrold"), SpellCancel);
        env.dialogs->expectMessage(kNothingChanged, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QCOMPARE(env.spellUi->asked.size(), 2);
        const QList<QLineEdit *> boxes{p.entry(2), p.entry(9)};
        for (int k = 0; k < boxes.size(); ++k) {
            QVERIFY(!env.spellUi->asked[k].keepClear.isEmpty());
            // The area to keep clear is the box's rectangle in global coordinates: its top-left
            // corner mapped to the screen, with its size.
            QCOMPARE(env.spellUi->asked[k].keepClear, QRect(boxes[k]->mapToGlobal(QPoint(0, 0)), boxes[k]->size()));
        }
    }

    // Every question shows its word selected in its box while the dialog is up, though the
    // planner is not the active window then and becomes it again between two dialogs, a
    // moment after the next word was selected.
    void everyQuestionShowsItsWordSelected()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->setBoxes(entries({{0, QStringLiteral("we need brread")},
                               {1, QStringLiteral("buy brread now")},
                               {2, QStringLiteral("brread and buterr")}}));
        QWidget dialog;
        dialog.resize(100, 100);
        QStringList shown;
        QList<QWidget *> over;
        // This runs while each question is up. Another window is shown and made active, events are
        // processed, and then every box with a selection is recorded. Finally the planner is
        // reactivated, as happens between two dialogs.
        env.spellUi->whileAsking = [&](const SpellQuestion &question) {
            over << question.window;
            dialog.show();
            dialog.activateWindow();
            QTRY_VERIFY(dialog.isActiveWindow());
            QCoreApplication::processEvents();
            for (int i = 0; i < DayBoxes::Rows; ++i)
                if (p.entry(i)->hasSelectedText())
                    shown << QStringLiteral("%1 %2").arg(i).arg(p.entry(i)->selectedText());
            dialog.hide();
            p.w->activateWindow();
        };
        // Ignore applies to one occurrence only: "brread" is asked again in boxes 1 and 2.
        env.spellUi->expect(QStringLiteral("brread"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("brread"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("brread"), SpellChange, QStringLiteral("bread"));
        env.spellUi->expect(QStringLiteral("buterr"), SpellCancel);
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QVERIFY(env.spellUi->allUsed());
        QCOMPARE(shown, (QStringList{QStringLiteral("0 brread"), QStringLiteral("1 brread"),
                                     QStringLiteral("2 brread"), QStringLiteral("2 buterr")}));
        // All four questions name the planner window as the one they belong to.
        QCOMPARE(over, (QList<QWidget *>(4, p.w)));
        QCOMPARE(p.entry(2)->text(), QStringLiteral("bread and buterr"));
    }

    void changeAllReachesTheLaterBoxesAndTheCheckGoesOn()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->setBoxes(entries({{1, QStringLiteral("colr")},
                               {3, QStringLiteral("colr")},
                               {4, QStringLiteral("Helo")},
                               {5, QStringLiteral("Colr and COLR, COLR colrs")},
                               {13, QStringLiteral("  colr  ")}}));
        // The first "colr", in box 1, is ignored. The Change All that follows in box 3 reaches
        // only that box and the ones after it.
        env.spellUi->expect(QStringLiteral("colr"), SpellIgnore);
        env.spellUi->expect(QStringLiteral("colr"), SpellChangeAll, QStringLiteral("color"));
        env.spellUi->expect(QStringLiteral("Helo"), SpellCancel);
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QVERIFY(env.spellUi->allUsed());
        // Box 1 lies before the Change All, so it keeps its text.
        QCOMPARE(p.entry(1)->text(), QStringLiteral("colr"));
        QCOMPARE(p.entry(3)->text(), QStringLiteral("color"));
        // Box 5 changes even though the check is canceled at box 4, before reaching it. "colrs" is
        // a different word and stays as it is.
        QCOMPARE(p.entry(5)->text(), QStringLiteral("Color and COLR, Color colrs"));
        // The spaces around the word are gone after the change.
        QCOMPARE(p.entry(13)->text(), QStringLiteral("color"));
        // When the check ends, focus goes back to Command2.
        QVERIFY(p.button("Command2")->hasFocus());

        // A Change All longer than the box is cut to it; the box takes no more typing after.
        const QString fifty(50, QLatin1Char('x'));
        p.w->setBoxes(entries({{0, QStringLiteral("Helo")}}));
        env.spellUi->expect(QStringLiteral("Helo"), SpellChangeAll, fifty);
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        QCOMPARE(p.entry(0)->text(), fifty.left(45));
        // A box already holding 45 characters takes no more typing.
        p.type(p.entry(0), QStringLiteral("more"));
        QCOMPARE(p.entry(0)->text(), fifty.left(45));
    }

    void withoutDictionaryOneLoadingErrorAndTyposStillApply()
    {
        TestEnvironment env;
        QTemporaryDir empty;
        // An empty folder holds no dictionary. The scope guard resets the folder setting when the
        // test leaves, even on failure.
        SpellChecker::setDictionaryFolder(empty.path());
        auto restore = qScopeGuard([] { SpellChecker::setDictionaryFolder(QString()); });
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->setBoxes(entries({{0, QStringLiteral("teh Wrold")}}));
        env.dialogs->expectMessage(QStringLiteral("The files used by this activity cannot be loaded.  Either files "
                                                  "are missing or corrupted.  Please re-install the program."),
                                   QStringLiteral("Loading Error"), 16);
        // The first run shows the loading error, then the end message, because the typo was still
        // corrected. The second run finds nothing to change and shows no second loading error.
        env.dialogs->expectMessage(kEnded, QStringLiteral("Spelling Check"), 64);
        env.dialogs->expectMessage(kNothingChanged, QStringLiteral("Spelling Check"), 64);
        p.button("Command8")->click();
        p.button("Command8")->click();
        QCOMPARE(p.entry(0)->text(), QStringLiteral("the Wrold"));
        // Without a dictionary, no word is put to the dialog; only the built-in typos apply.
        QVERIFY(env.spellUi->asked.isEmpty());
    }
};

QTEST_MAIN(TestPlannerSpell)
#include "tst_planner_spell.moc"
