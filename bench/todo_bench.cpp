// Figures of the To Do models: a sort of 500 dated rows in the grid with the passes around it, the
// remembered names loaded and one added, the list printout and the clipboard text of 500 items.
//
//   kestrova_todo_bench N    prints N lines of each "list_load_ms", "list_save_ms", "sort_ms",
//                            "names_load_ms", "name_add_ms", "list_print_ms", "copy_ms", "export_ms" and
//                            "spell_replay_ms" (a Change All replayed over rows 2 to 500) followed by
//                            the milliseconds

#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "core/program_folder.h"
#include "platform/spelling/spell_checker.h"
#include "plus/todo/todo_copy.h"
#include "plus/todo/todo_dates.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_item_names.h"
#include "plus/todo/todo_list_file.h"
#include "plus/todo/todo_printouts.h"
#include "plus/todo/todo_sort.h"
#include "plus/todo/todo_spell.h"
#include "shared/typo_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

const QDate Today(2026, 3, 14);

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// 500 rows of 25-character items with both dates, some dates missing.
ToDoRows fullList(QRandomGenerator &random)
{
    ToDoRows rows = ToDoList::emptyRows();
    const QDate first(1990, 1, 1);
    for (int r = 0; r < rows.size(); ++r) {
        rows[r].item = QStringLiteral("Item %1 of the long list").arg(r + 1, 3, 10, QLatin1Char('0'));
        if (r % 25 != 0)
            rows[r].toDoDate = ToDoDates::cellText(first.addDays(random.bounded(30000)));
        rows[r].actualDate = ToDoDates::cellText(first.addDays(random.bounded(30000)));
    }
    return rows;
}

double sortByToDoDate(FlexGrid &grid, const ToDoRows &list)
{
    ToDoGridRows::write(grid, list);
    return timed([&] {
        ToDoRows rows = ToDoGridRows::read(grid);
        ToDoSort::beforeSort(rows, 2, Today);
        ToDoGridRows::write(grid, rows);
        grid.sortRows(2, FlexGrid::SortAscending);
        rows = ToDoGridRows::read(grid);
        ToDoSort::afterSort(rows, 2, FlexGrid::SortAscending, Today);
        ToDoGridRows::write(grid, rows);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Fonts::registerSubstitutions();
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    QTemporaryDir program, content;
    ProgramFolder::setFolders(program.path(), content.path());
    QRandomGenerator random(42);

    FlexGrid grid;
    grid.setCols(4);
    grid.setFixedCols(1);
    grid.setDateColumn(2, true);
    grid.setDateColumn(3, true);
    grid.resize(600, 400);
    grid.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    // The list file of a full list read into the grid and painted, then the grid saved.
    ToDoListFile::save(fullList(random));
    for (int i = 0; i < runs; ++i)
        std::printf("list_load_ms %.2f\n", timed([&] {
                        if (const std::optional<ToDoRows> rows = ToDoListFile::load())
                            ToDoGridRows::write(grid, *rows);
                        grid.viewport()->repaint();
                    }));
    for (int i = 0; i < runs; ++i)
        std::printf("list_save_ms %.2f\n", timed([&] { ToDoListFile::save(ToDoGridRows::read(grid)); }));
    for (int i = 0; i < runs; ++i)
        std::printf("sort_ms %.2f\n", sortByToDoDate(grid, fullList(random)));

    auto writeNames = [&](int count) {
        QFile names(program.filePath(ToDoItemNames::FileName));
        names.open(QIODevice::WriteOnly);
        for (int i = 1; i <= count; ++i)
            names.write(QStringLiteral("\"Remembered name %1\"\r\n").arg(i).toLatin1());
    };
    writeNames(ToDoItemNames::MaxNames);
    ToDoItemNames names;
    for (int i = 0; i < runs; ++i)
        std::printf("names_load_ms %.2f\n", timed([&] { names.load(); }));
    // Room for every run's new name.
    writeNames(ToDoItemNames::MaxNames - runs);
    names.load();
    for (int i = 0; i < runs; ++i)
        std::printf("name_add_ms %.2f\n", timed([&] { names.remember(QStringLiteral("New name %1").arg(i)); }));

    const ToDoRows list = fullList(random);
    ToDoPrintSettings settings;
    settings.font.size = 14;
    settings.today = Today;
    PrintDocument doc;
    for (int i = 0; i < runs; ++i)
        std::printf("list_print_ms %.2f\n", timed([&] { BuildListPrintout(doc, list, settings); }));

    const ToDoTextWidth width = PrinterTextWidth(QStringLiteral("Times New Roman"));
    const QString label = QStringLiteral("Date: Saturday, March 14, 2026");
    for (int i = 0; i < runs; ++i)
        std::printf("copy_ms %.2f\n", timed([&] { ListCopyText(list, label, width); }));

    ToDoGridRows::write(grid, list);
    const QString exported = program.filePath(QStringLiteral("ToDoList.xls"));
    for (int i = 0; i < runs; ++i)
        std::printf("export_ms %.2f\n", timed([&] { grid.saveToFile(exported, true); }));

    // The built-in typos and the user's Change All, over 499 items each holding the word once.
    SpellChecker checker;
    LoadTypoTable(checker);
    checker.addPair(QStringLiteral("colr"), QStringLiteral("color"));
    for (int i = 0; i < runs; ++i) {
        for (int r = 1; r <= ToDoList::RowCount; ++r)
            grid.setTextAt(r, 1, QStringLiteral(" Paint %1 colr the shed ").arg(r, 3, 10, QLatin1Char('0')));
        std::printf("spell_replay_ms %.2f\n",
                    timed([&] { ReplayChangeAllOverRows(grid, 2, checker.pairs()); }));
    }
    return 0;
}
