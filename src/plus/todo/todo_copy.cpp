#include "plus/todo/todo_copy.h"

#include "platform/printing/print_document.h"
#include "core/program_folder.h"
#include "core/vb.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int MaxPadding = 250;

// The fewest blanks after `measured` that make it at least `stop` wide, as adding one blank at a
// time would find, in a few measures: an estimate from the width of a blank, then corrected.
int blanksTo(const QString &measured, double stop, const ToDoTextWidth &width)
{
    const double start = width(measured);
    if (start >= stop)
        return 0;
    auto reaches = [&](int blanks) { return width(measured + QString(blanks, u' ')) >= stop; };
    const double blank = width(QStringLiteral(" "));
    int blanks = blank > 0 ? int(qBound(1.0, std::ceil((stop - start) / blank), double(MaxPadding))) : MaxPadding;
    while (blanks > 1 && reaches(blanks - 1))
        --blanks;
    while (blanks < MaxPadding && !reaches(blanks))
        ++blanks;
    return blanks;
}

// A cell's text trimmed, a tab in it sent as a blank (as the export writes it), so the pasted
// columns stay where the line's own tabs put them.
QString cellText(const QString &text)
{
    return Vb::Trim(text).replace(u'\t', u' ');
}

} // namespace

ToDoCopyText ListCopyText(const ToDoRows &rows, const QString &dateLabel, const ToDoTextWidth &width)
{
    double widestItem = width(QString(21, u'n'));
    double widestDate = width(QStringLiteral("Projected Date"));
    for (const ToDoRow &row : rows) {
        widestItem = qMax(widestItem, width(row.item));
        widestDate = qMax(widestDate, width(row.toDoDate));
    }
    ToDoCopyText copy;
    const double first = widestItem + 10;
    copy.firstStop = int(Vb::Round(first));
    copy.secondStop = int(Vb::Round(first + widestDate + 40));

    QString &text = copy.text;
    text = QStringLiteral("To Do List\r\n") + dateLabel + QStringLiteral("\r\n\r\n") + QString(11, u' ')
        + QStringLiteral("To Do Item") + QString(27, u' ') + QStringLiteral("To Do Date") + QString(28, u' ')
        + QStringLiteral("Actual Date\r");
    for (const ToDoRow &row : rows) {
        const QString item = cellText(row.item);
        if (item.isEmpty())
            continue;
        QString measured = item;
        measured += QString(blanksTo(measured, copy.firstStop, width), u' ');
        const qsizetype firstGap = measured.size();
        measured += cellText(row.toDoDate);
        measured += QString(blanksTo(measured, copy.secondStop, width), u' ');
        text += measured.left(firstGap) + u'\t' + measured.mid(firstGap) + u'\t' + cellText(row.actualDate)
                + QStringLiteral("\t\r");
    }
    return copy;
}

ToDoTextWidth PrinterTextWidth(const QString &fontName)
{
    auto doc = std::make_shared<PrintDocument>();
    PrintFont font;
    font.name = fontName;
    font.size = 10;
    doc->setFont(font);
    return [doc](const QString &text) { return doc->textWidth(text); };
}

bool IsExportFileName(const QString &name)
{
    const QString trimmed = Vb::Trim(name);
    if (trimmed.isEmpty() || Vb::Trim(name.right(4)).toUpper() != QLatin1String(".XLS"))
        return false;
    return ProgramFolder::isBareName(trimmed) && std::none_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) {
               return c.category() == QChar::Other_Control;
           });
}
