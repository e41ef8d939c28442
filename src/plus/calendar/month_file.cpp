#include "plus/calendar/month_file.h"

#include "platform/colors.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "core/vb.h"
#include "plus/calendar/calendar_print_group.h"
#include "shared/hinfo1.h"
#include "core/sequential_file.h"

#include <cmath>

namespace {

// The largest size the print engine draws; a file holding more was not written by us.
constexpr double kLargestFontSize = 400;

QString withoutQuotes(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('"'), QLatin1Char('\''));
}

bool readFlag(const QString &item)
{
    const QString t = Vb::Trim(item);
    return !t.isEmpty() && TaggedValue(t).toBool();
}

void readPrintGroup(SequentialReader &reader)
{
    const QString name = reader.readItem();
    HINFO1::PrintFontName = Vb::Trim(name).isEmpty() ? QStringLiteral("Times New Roman") : name;

    const double size = Vb::Val(Vb::Trim(reader.readItem()));
    if (size < 1 || !std::isfinite(size) || size > kLargestFontSize)
        HINFO1::PrintFontSize = qint32(9);
    else
        HINFO1::PrintFontSize = size;

    HINFO1::PrintFontBold = readFlag(reader.readItem());
    HINFO1::PrintFontItalic = readFlag(reader.readItem());
    HINFO1::PrintFontUnderline = readFlag(reader.readItem());
    HINFO1::PrintFontStrikethru = readFlag(reader.readItem());

    bool number = false;
    const quint32 color = Colors::fromText(Vb::Trim(reader.readItem()), &number);
    HINFO1::PrintColor = qint32(number ? color : Colors::kWindowText);
}

SequentialWriter monthWriter(const CalendarMonth &month)
{
    SequentialWriter w;
    for (int d = 1; d <= CalendarMonth::Days; ++d)
        for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
            w.writeLine({withoutQuotes(month.DayLines[d][k])});
    w.writeLine({withoutQuotes(HINFO1::PrintFontName.toText())});
    w.writeLine({HINFO1::PrintFontSize.toDouble()});
    w.writeLine({HINFO1::PrintFontBold.toBool()});
    w.writeLine({HINFO1::PrintFontItalic.toBool()});
    w.writeLine({HINFO1::PrintFontUnderline.toBool()});
    w.writeLine({HINFO1::PrintFontStrikethru.toBool()});
    w.writeLine({HINFO1::PrintColor.toInt()});
    return w;
}

} // namespace

std::optional<SequentialReader> OpenMonthFile(CalendarMonth &month)
{
    month.MonthKey = MonthKeyOf(month.SelectedDate);
    return SequentialReader::fromName(MonthFileName(month.MonthKey), FileLimits::UserText, &month.UnreadableReason);
}

bool ReadMonthFile(CalendarMonth &month)
{
    std::optional<SequentialReader> reader = OpenMonthFile(month);
    if (!reader) {
        CalendarPrintGroup::SetDefaults();
        return false;
    }
    for (int d = 1; d <= CalendarMonth::Days; ++d)
        for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
            month.DayLines[d][k] = reader->readItem();
    readPrintGroup(*reader);
    return true;
}

QByteArray MonthFileBytes(const CalendarMonth &month)
{
    return monthWriter(month).bytes();
}

WriteResult WriteMonthFile(CalendarMonth &month)
{
    HINFO1::ShowBusyPointer();
    const QString name = MonthFileName(month.MonthKey);
    // A file that could not be read would lose whatever it holds to the lines shown instead.
    QString reason = month.UnreadableReason;
    const bool written = reason.isEmpty() && monthWriter(month).saveAs(ProgramFolder::pathForWrite(name), &reason);
    HINFO1::ShowDefaultPointer();
    if (!written)
        return {WriteResult::Failed, name, reason};
    month.ChangedFlag = 0;
    return {WriteResult::Written, name, {}};
}

int AnswerSaveMonth(CalendarMonth &month, int answer, WriteResult *written)
{
    if (answer == AnswerNo) {
        month.ChangedFlag = 0;
    } else if (answer == AnswerYes) {
        *written = WriteMonthFile(month);
        if (!*written)
            answer = AnswerCancel;
    }
    HINFO1::ScratchNumber = answer;
    return answer;
}
