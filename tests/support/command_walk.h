#pragma once
// Table walks of the commands a window offers: each step acts as a user would, then one row says
// what is on offer (commands on, items shown, the focus ...), compared with the step's row.

#include "fakes.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>

// The names of those for which `holds` is true, in their order.
inline QStringList namesWhere(std::initializer_list<const char *> names,
                              const std::function<bool(const QString &)> &holds)
{
    QStringList out;
    for (const char *name : names)
        if (holds(QString::fromLatin1(name)))
            out << QString::fromLatin1(name);
    return out;
}

// Whether the control was not turned off itself: a control inside a frame that is off is still on.
inline bool ownEnabled(const QWidget *control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

// The name of the control with the keyboard focus; "-" for none.
inline QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("-");
}

// One row from its parts, "|" between them (an empty part leaves two "|" side by side).
inline QString commandRow(const QList<QStringList> &parts)
{
    QStringList words;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            words << QStringLiteral("|");
        words << parts[i];
    }
    return words.join(u' ');
}

template <class Fixture>
struct WalkStep {
    const char *what;
    const char *expected;
    std::function<void(Fixture &, TestEnvironment &)> act;
    // The row at the step's last answer sound or clock wait, when it differs from the one after.
    const char *meanwhile = nullptr;
};

// Runs the steps on `fixture` in order; after each, every scripted dialog must have come and
// `row()` must read the step's row.
template <class Fixture>
void walkCommands(Fixture &fixture, TestEnvironment &env, const QList<WalkStep<Fixture>> &steps,
                  const std::function<QString()> &row)
{
    QString meanwhile;
    // Unhooked however the walk ends, before `meanwhile` goes.
    struct Unhook {
        TestEnvironment &hooked;
        ~Unhook()
        {
            hooked.sound->whilePlaying = {};
            hooked.clock->whileSleeping = {};
        }
    } unhook{env};
    env.sound->whilePlaying = [&] { meanwhile = row(); };
    env.clock->whileSleeping = [&] { meanwhile = row(); };
    for (const WalkStep<Fixture> &step : steps) {
        meanwhile.clear();
        step.act(fixture, env);
        QVERIFY2(env.dialogs->allUsed(), step.what);
        const QString shown = row();
        QVERIFY2(shown == QLatin1String(step.expected),
                 qPrintable(QLatin1String(step.what) + QStringLiteral(": ") + shown));
        if (step.meanwhile)
            QVERIFY2(meanwhile == QLatin1String(step.meanwhile),
                     qPrintable(QLatin1String(step.what) + QStringLiteral(", meanwhile: ") + meanwhile));
    }
}
