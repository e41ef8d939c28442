#pragma once
// What the shipped thoughts must satisfy, and how their sources become the program's files.
// Kept to Qt Core, so the build-time checker compiles this same file; the one rule that needs a
// font (a thought line must fit the display) comes in as a function.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <functional>

constexpr int GeneralThoughtCount = 215;
constexpr int HumorousPairCount = 100;
constexpr int ThoughtMaxLines = 8;
constexpr int ThoughtMaxLineLength = 36;
constexpr int SetUpMaxLines = 5;
constexpr int PunchLineMaxLines = 2;
constexpr int HumorousMaxLineLength = 44;

// One item as its display lines.
using ThoughtLines = QStringList;

struct HumorousPair {
    ThoughtLines setUp;
    ThoughtLines punchLine;
};

// A source holds one item a block, blocks apart by an empty line, one display line a line.
// Lines starting with '#' are comments. A humorous block is the set-up, a line "--", the punch line.
QList<ThoughtLines> parseThoughtBlocks(const QByteArray &utf8);
// A block without its "--" line becomes a pair with an empty punch line, for the check to report.
QList<HumorousPair> parseHumorousBlocks(const QByteArray &utf8);

// Every way the items break the rules, one line each, naming the item; empty when they pass.
// `fitsDisplay` says whether a thought line is no wider than the display allows. Besides form
// and counts: no line break leaves a word alone or ends a line in an article, "and" or "or"; no
// item repeats another exactly or nearly (most of their words alike, or the telling words of one
// found again in the other); none repeats one of `quotes`, the texts of the Famous Quotes table;
// few set-ups take the riddle books' worn frames ("What did ... say to ...?") and few punch lines
// hand their turn to someone's excuse ("She says ..."); and no punch line is only the stock pun on
// its own thing (the elevator's "ups and downs", the lime's "limelight") or only what its animal
// or object is famous for (the zebra's "black and white").
QStringList generalThoughtProblems(const QList<ThoughtLines> &thoughts,
                                   const std::function<bool(const QString &)> &fitsDisplay,
                                   const QStringList &quotes = {});
QStringList humorousPairProblems(const QList<HumorousPair> &pairs, const QStringList &quotes = {});

// The program's files: Windows-1252, one thought or one pair a line, each item in double
// quotes with its lines joined by '*', lines ended by CR LF.
QByteArray generalThoughtsFile(const QList<ThoughtLines> &thoughts);
QByteArray humorousThoughtsFile(const QList<HumorousPair> &pairs);
