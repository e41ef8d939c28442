#pragma once
// A Matching Game window opened from the toolbar button of its level in the smaller display, with
// answer sounds the fake tells apart, and deals whose pairs lie side by side.

#include "activities/matching/matching_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace matching {

// The uniform draw that gives `value` of 1..n.
inline double drawing(int value, int n)
{
    return (value - 0.5) / n;
}

struct Board : OpenedWindow<Form3, Panel3D> {
    TestEnvironment &env;

    Board(TestEnvironment &e, int matchingLevel) : env(e)
    {
        scriptAnswerSounds(env);
        HINFO1::DisplayMode = 9;
        QVERIFY(openAt(matchingLevel == 1 ? 6 : 7));
    }

    QPushButton *card(int i) const { return find<QPushButton>(QStringLiteral("cmdCommand_%1").arg(i)); }
    Panel3D *place(int i) const { return find(QStringLiteral("Panel3D6_%1").arg(i)); }
    QString status() const { return find(QStringLiteral("Panel3D2"))->caption(); }
    quint32 statusColour() const { return find(QStringLiteral("Panel3D2"))->foreColor(); }
    QString turn() const { return find(QStringLiteral("Panel3D4"))->caption(); }
    QRect rectOf(QWidget *x) const { return QRect(x->mapTo(w, QPoint(0, 0)), x->size()); }

    // Starts a game with the computer's words, list 1, every pair side by side.
    void startSideBySide(int source = 1)
    {
        find<QRadioButton>(QStringLiteral("Option3D3_%1").arg(source))->click();
        env.random->script.push_back(drawing(1, 9));
        const int places = w->game().positions();
        if (source == 2)
            for (int m = 1; m <= places / 2; ++m)
                env.random->script.push_back(drawing(m, 50));
        for (int p = 0; p < places; ++p)
            env.random->script.push_back(drawing(p == 0 ? places : p, places));
        button(QStringLiteral("Command2"))->click();
    }
    void pick(int a, int b)
    {
        card(a)->click();
        card(b)->click();
    }
};

} // namespace matching
