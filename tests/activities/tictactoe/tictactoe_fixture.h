#pragma once
// A Knowledge Tic-Tac-Toe window opened from its toolbar button over small question files whose
// texts name their topic and level, with answer sounds the fake tells apart.

#include "activities/tictactoe/tictactoe_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace ttt {

inline const QStringList kTopicTags{"Bible", "TV", "History", "Anything"};

struct Question {
    QByteArray text;
    QByteArray field;
};
using Level = QList<Question>;

// `n` questions "<tag> L<level> Q<i>?" whose correct answer is "Right <i>".
inline Level level(const QByteArray &tag, int levelNumber, int n = 30)
{
    Level l;
    for (int i = 1; i <= n; ++i)
        l.append({tag + " L" + QByteArray::number(levelNumber) + " Q" + QByteArray::number(i) + "?",
                  "0*Right " + QByteArray::number(i) + "*Wrong A*Wrong B*Wrong C*"});
    return l;
}

inline QByteArray fileOf(const QList<Level> &levels)
{
    QByteArray out;
    for (int i = 0; i < levels.size(); ++i) {
        for (const Question &q : levels.at(i))
            out += "\"" + q.text + "\",\"" + q.field + "\"\r\n";
        if (i < 3)
            out += "\"END\",\"END\"\r\n";
    }
    return out;
}

inline QByteArray topicBytes(int topic)
{
    const QByteArray tag = kTopicTags.at(topic - 1).toLatin1();
    return fileOf({level(tag, 1), level(tag, 2), level(tag, 3), level(tag, 4)});
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline const QString kStartDirections = QStringLiteral("Please Click Start to Continue");
inline const QString kTopicDirections = QStringLiteral("Please Click Topic to Continue");
inline const QString kYesNoDirections = QStringLiteral("Please select Yes or No to Continue");
inline const QString kDirectionsTitle = QStringLiteral("Activity Directions");
inline const QString kLoadingError = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either files are missing or corrupted.  Please "
    "re-install the program.");

inline quint32 qb(int n)
{
    return Colors::QBColor(n);
}

// The window opened from its toolbar button, with answer sounds the fake tells apart.
struct Board : OpenedWindow<Form9, Panel3D> {
    TestEnvironment &env;

    // Question files for every topic unless told otherwise: `files` maps a topic to its bytes,
    // and an empty value leaves that topic's file missing.
    explicit Board(TestEnvironment &e, const QMap<int, QByteArray> &files = {}) : env(e)
    {
        const char *names[] = {"NTSCTXT5.Fil", "OTTXT5.Fil", "HISTXT5.FIL", "DCTXT5.Fil"};
        for (int topic = 1; topic <= 4; ++topic) {
            const QByteArray bytes = files.contains(topic) ? files.value(topic) : topicBytes(topic);
            if (!bytes.isEmpty())
                writeFile(env.programFile(QLatin1String(names[topic - 1])), bytes);
            else // not the shipped file either
                QFile::remove(QDir(env.contentDir()).filePath(QLatin1String(names[topic - 1])));
        }
        scriptAnswerSounds(env);
        QVERIFY(openAt(5));
        env.clock->slept = 0; // the program's start waits in the splash
    }

    Panel3D *square(int i) const { return find(QStringLiteral("SSPanel1_%1").arg(i)); }
    Panel3D *answerPanel(int i) const { return find(QStringLiteral("Panel3D4_%1").arg(i)); }
    Panel3D *turn() const { return find(QStringLiteral("SSPanel2")); }
    Panel3D *info() const { return find(QStringLiteral("Panel3D5")); }
    Panel3D *questionPanel() const { return find(QStringLiteral("Panel3D3")); }
    Panel3D *answerArea() const { return find(QStringLiteral("Panel3D7")); }
    QLabel *score(int i) const { return find<QLabel>(QStringLiteral("Label1_%1").arg(i)); }
    QRadioButton *option(const QString &name) const { return find<QRadioButton>(name); }
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < 9; ++i)
            out << square(i)->caption();
        return out;
    }
    int correctPanel() const { return w->game().Round.CorrectPanel; }

    // Start with the squares' topics (1 to 5, at most two of each) in reading order.
    void start(const QList<int> &topics = {1, 2, 3, 4, 5, 1, 2, 3, 4})
    {
        for (int k : topics)
            env.random->script.push_back((k - 0.5) / 5);
        button(QStringLiteral("Command2"))->click();
    }
    // The player whose turn it is answers the question of `square` by a click on a panel.
    void answer(int square, bool right)
    {
        w->SquareClick(square);
        const int p = correctPanel();
        QTest::mouseClick(answerPanel(right ? p : (p + 1) % 4), Qt::LeftButton);
    }
    // The player who begins and the other take their squares in turn, each answering right.
    void play(const QList<int> &first, const QList<int> &second)
    {
        for (int i = 0; i < first.size(); ++i) {
            answer(first.at(i), true);
            if (i < second.size())
                answer(second.at(i), true);
        }
    }
};

} // namespace ttt
