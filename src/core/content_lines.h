#pragma once
// The lines of a content source in data/: UTF-8 text, one item or part of one a line, with
// comment lines that start with "#".

#include <QByteArray>
#include <QList>
#include <QString>

struct ContentLine {
    int number = 0; // in the source, from 1
    QString text;   // without its line end
};

// Every line of the source, without its line end: LF, or CR LF. Any other CR stays in its line.
QList<QString> sourceLines(const QByteArray &utf8);

// The lines that hold content: no comment line (a "#" first after any blanks) and, unless the
// source reads them as separators, no blank line (nothing but blanks).
enum class BlankLines { Skip, Keep };
QList<ContentLine> contentLines(const QByteArray &utf8, BlankLines blankLines = BlankLines::Skip);
