#include "platform/main_toolbar.h"

#include "platform/toolbar_customize_dialog.h"
#include "platform/twips.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSettings>

namespace {

const QString kLayoutValue = QStringLiteral("Toolbar1");

QString &settingsOverride()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings()
{
    if (!settingsOverride().isEmpty())
        return std::make_unique<QSettings>(settingsOverride(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Mobrel"), QStringLiteral("User1"));
}

// A tile in the button's colour with a short mark, so each button is told apart at a glance.
QIcon drawnIcon(const QString &mark, const QColor &tile)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, tile.lighter(135));
    g.setColorAt(1, tile.darker(115));
    p.fillPath(path, g);
    p.setPen(QPen(tile.darker(170), 1));
    p.drawPath(path);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(mark.size() > 2 ? 10 : mark.size() > 1 ? 13 : 17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, mark);
    return QIcon(pm);
}

} // namespace

QList<ToolbarButtonDesign> MainToolbar::mainButtons()
{
    struct Row { const char *tip; const char *mark; QRgb tile; };
    static const Row rows[20] = {
        {"Main Menu", "\u2302", 0x4A6FA5},         {"Crossword Puzzles", "#", 0x2E7D32},
        {"Famous Quotes", "\u201C\u201D", 0x6A1B9A}, {"Hangman", "H", 0xC62828},
        {"Knowledge Tic-Tac-Toe", "XO", 0xEF6C00},  {"Matching Game 1", "M1", 0x00838F},
        {"Matching Game 2", "M2", 0x00695C},         {"Word Scrambler", "Ab", 0x558B2F},
        {"Birthyear Information", "B", 0xAD1457},    {"General Thoughts", "GT", 0x5D4037},
        {"Humorous Thoughts", "\u263A", 0xF9A825},   {"Daily Planner", "DP", 0x1565C0},
        {"To Do List", "\u2713", 0x2E7D32},          {"Date Function", "31", 0x455A64},
        {"Calendar Maker", "CM", 0x283593},          {"Family Names Entry", "FN", 0x8D6E63},
        {"Sound Information", "\u266A", 0x7B1FA2},   {"Web Site", "www", 0x0277BD},
        {"Help", "?", 0x00897B},                     {"Exit", "\u2715", 0x616161},
    };
    QList<ToolbarButtonDesign> list;
    for (int i = 0; i < 20; ++i)
        list.append({QString::number(i + 1), QString::fromUtf8(rows[i].tip),
                     drawnIcon(QString::fromUtf8(rows[i].mark), QColor(rows[i].tile))});
    return list;
}

MainToolbar::MainToolbar(QWidget *parent) : MainToolbar(mainButtons(), parent) {}

MainToolbar::MainToolbar(const QList<ToolbarButtonDesign> &design, QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    tightenMargins();
    for (const ToolbarButtonDesign &d : design) {
        if (d.key.isEmpty() || actions_.contains(d.key))
            continue;
        auto *a = new QAction(d.icon, d.toolTip, this);
        a->setToolTip(d.toolTip);
        a->setObjectName(QStringLiteral("Toolbar1_%1").arg(d.key));
        const int index = d.key.toInt();
        connect(a, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
        actions_.insert(d.key, a);
        designedKeys_.append(d.key);
        addAction(a);
    }
    if (parent) {
        parent->installEventFilter(this);
        alignToParentTop();
    }
}

QAction *MainToolbar::button(const QString &key) const
{
    return actions_.value(key, nullptr);
}

void MainToolbar::setButtonEnabled(const QString &key, bool enabled)
{
    if (QAction *a = button(key))
        a->setEnabled(enabled);
}

bool MainToolbar::isButtonEnabled(const QString &key) const
{
    const QAction *a = button(key);
    return a && a->isEnabled();
}

QStringList MainToolbar::shownKeys() const
{
    QStringList keys;
    for (QAction *a : actions()) {
        const QString key = actions_.key(a);
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

bool MainToolbar::setShownKeys(const QStringList &keys)
{
    QSet<QString> seen;
    for (const QString &k : keys) {
        if (!actions_.contains(k) || seen.contains(k))
            return false;
        seen.insert(k);
    }
    if (keys == shownKeys())
        return true;
    for (QAction *a : actions_)
        removeAction(a);
    for (const QString &k : keys)
        addAction(actions_.value(k));
    return true;
}

bool MainToolbar::applyUserLayout(const QStringList &keys)
{
    const QStringList before = shownKeys();
    if (!setShownKeys(keys))
        return false;
    if (before != keys)
        emit Change();
    return true;
}

void MainToolbar::Refresh()
{
    update();
}

void MainToolbar::Customize()
{
    ToolbarCustomizeDialog dialog(this, window());
    dialog.exec();
}

void MainToolbar::SaveToolbar() const
{
    auto settings = openSettings();
    settings->setValue(kLayoutValue, shownKeys().join(QLatin1Char(',')));
    settings->sync();
}

bool MainToolbar::RestoreToolbar()
{
    auto settings = openSettings();
    const QVariant v = settings->value(kLayoutValue);
    QStringList keys;
    // A layout is written as one comma-separated text; an edited file may read back as a list.
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (!text.isEmpty())
            keys = text.split(QLatin1Char(','));
    } else if (v.typeId() == QMetaType::QStringList) {
        keys = v.toStringList();
    } else {
        return false;
    }
    for (QString &k : keys)
        k = k.trimmed();
    return setShownKeys(keys);
}

// Snug around the 32-pixel buttons: 600 twips high, as the windows' layouts expect.
void MainToolbar::tightenMargins()
{
    if (layout())
        layout()->setContentsMargins(2, 0, 2, 1);
}

void MainToolbar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        tightenMargins();
}

int MainToolbar::topTwips() const
{
    return int(Twips::fromPx(y()));
}

int MainToolbar::heightTwips() const
{
    return int(Twips::fromPx(height()));
}

void MainToolbar::setSettingsFile(const QString &iniPath)
{
    settingsOverride() = iniPath;
}

QString MainToolbar::settingsFile()
{
    return settingsOverride().isEmpty() ? openSettings()->fileName() : settingsOverride();
}

bool MainToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        alignToParentTop();
    return QToolBar::eventFilter(watched, event);
}

// Outside a main window nobody lays the toolbar out: it keeps itself along the top edge.
void MainToolbar::alignToParentTop()
{
    QWidget *p = parentWidget();
    if (!p || qobject_cast<QMainWindow *>(p))
        return;
    setGeometry(0, 0, p->width(), sizeHint().height());
}
