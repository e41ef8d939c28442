#include "platform/widgets/main_toolbar.h"

#include <QActionEvent>

#include "core/regular_file.h"
#include "platform/services.h"
#include "platform/widgets/toolbar_customize_dialog.h"
#include "platform/twips.h"
#include "core/whole_file.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QToolButton>

#include <optional>

namespace {

const QString kLayoutValue = QStringLiteral("Toolbar1");

QString &settingsOverride()
{
    static QString path;
    return path;
}

// Where QSettings keeps "Mobrel"/"User1" on this system, found without opening it.
QString layoutFilePath()
{
    if (!settingsOverride().isEmpty())
        return settingsOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Mobrel/User1.conf");
}

} // namespace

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
    saveFailureReported_ = false;
    ToolbarCustomizeDialog dialog(this, window());
    dialog.exec();
}

void MainToolbar::SaveToolbar()
{
    const QString path = layoutFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes =
        "[General]\n" + kLayoutValue.toLatin1() + "=\"" + shownKeys().join(QLatin1Char(',')).toLatin1() + "\"\n";
    QString reason;
    if (SaveWholeFile(path, bytes, &reason) || saveFailureReported_)
        return;
    // The layout stays for this run; the user hears once per customising that it will not last.
    saveFailureReported_ = true;
    Services::dialogs().messageBox(FileNotSavedText(QFileInfo(path).fileName(), reason), StyleOk + IconWarning,
                                   QStringLiteral("Customize Toolbar"));
}

std::optional<QStringList> MainToolbar::layoutKeys(const QByteArray &ini)
{
    // The settings reader reads only files: the checked bytes go through a private copy, so
    // what is parsed is what was checked.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(ini) != ini.size() || !copy.flush())
        return std::nullopt;
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    const QVariant v = settings.value(kLayoutValue);
    QStringList keys;
    // A layout is written as one comma-separated text; an edited file may read back as a list.
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (!text.isEmpty())
            keys = text.split(QLatin1Char(','));
    } else if (v.typeId() == QMetaType::QStringList) {
        keys = v.toStringList();
    } else {
        return std::nullopt;
    }
    for (QString &k : keys)
        k = k.trimmed();
    return keys;
}

bool MainToolbar::RestoreToolbar()
{
    const auto ini = RegularFile::read(layoutFilePath(), FileLimits::ToolbarLayout);
    if (!ini)
        return false;
    const auto keys = layoutKeys(*ini);
    return keys && setShownKeys(*keys);
}

// Snug around the 32-pixel buttons: 600 twips high, as the windows' layouts expect, and all
// twenty buttons within the smaller display's 800 pixels.
void MainToolbar::tightenMargins()
{
    if (layout()) {
        layout()->setContentsMargins(2, 0, 2, 1);
        layout()->setSpacing(0);
    }
}

void MainToolbar::actionEvent(QActionEvent *event)
{
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded) {
        if (QWidget *b = widgetForAction(event->action()))
            b->setFixedWidth(38);
    }
}

void MainToolbar::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::StyleChange) {
        tightenMargins();
        // The kept bars are another style's drawing.
        drawnBars_.clear();
    }
    // A window that hid or came up under the pointer gets no leave for the button it covered.
    if (event->type() == QEvent::ActivationChange)
        dropStaleHover();
}

bool MainToolbar::event(QEvent *event)
{
    // A child hears of its window's activation as WindowActivate/WindowDeactivate, never as
    // ActivationChange: this is what reaches the bar when a message box closes over its window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        dropStaleHover();
    return QToolBar::event(event);
}

void MainToolbar::hideEvent(QHideEvent *event)
{
    QToolBar::hideEvent(event);
    dropStaleHover();
}

namespace {

bool sameBar(const QStyleOptionToolBar &a, const QStyleOptionToolBar &b)
{
    return a.rect.size() == b.rect.size() && a.state == b.state && a.direction == b.direction && a.palette == b.palette
           && a.palette.currentColorGroup() == b.palette.currentColorGroup() && a.toolBarArea == b.toolBarArea
           && a.positionOfLine == b.positionOfLine && a.positionWithinLine == b.positionWithinLine
           && a.features == b.features && a.lineWidth == b.lineWidth && a.midLineWidth == b.midLineWidth;
}

// Each row one opaque colour all along: then one column draws the whole.
bool rowsUniformAndOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (qAlpha(row[0]) != 255)
            return false;
        for (int x = 1; x < image.width(); ++x)
            if (row[x] != row[0])
                return false;
    }
    return true;
}

} // namespace

QImage MainToolbar::barColumn(const QStyleOptionToolBar &option)
{
    const qreal ratio = devicePixelRatio();
    for (const DrawnBar &bar : std::as_const(drawnBars_))
        if (bar.pixelRatio == ratio && sameBar(bar.option, option))
            return bar.column;
    QImage drawn((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        QStyleOptionToolBar atOrigin = option;
        atOrigin.rect.moveTo(0, 0);
        style()->drawControl(QStyle::CE_ToolBar, &atOrigin, &painter, this);
    }
    QImage column;
    if (!drawn.isNull() && rowsUniformAndOpaque(drawn))
        column = drawn.copy(0, 0, 1, drawn.height());
    // Active and inactive looks and the sizes the window takes: a few at most.
    if (drawnBars_.size() >= 8)
        drawnBars_.clear();
    drawnBars_.append({option, ratio, column});
    return column;
}

void MainToolbar::paintEvent(QPaintEvent *event)
{
    // A main window's bar is a gradient under two half-transparent lines in the platform's style,
    // and such lines are blended a pixel at a time, handed out to the thread pool: some 2 ms of
    // every paint of the bar, the main window's return included. Drawn once and kept as a column
    // of pixels, the same bar is a copy. Anything else goes to the toolbar's own painting.
    QStyleOptionToolBar option;
    initStyleOption(&option);
    const auto *extension =
        findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    const bool plainBar = !isWindow() && qobject_cast<QMainWindow *>(parentWidget())
                          && !(extension && extension->isVisible())
                          && !style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this).isValid();
    const QImage column = plainBar ? barColumn(option) : QImage();
    if (column.isNull()) {
        QToolBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(option.rect, column);
}

void MainToolbar::dropStaleHover()
{
    // Asking the pointer's place waits for the X server to handle all sent before (a new window's
    // whole picture, some 30 ms at a window's opening): asked only when a shown button has it.
    std::optional<QPoint> pointer;
    for (QToolButton *b : findChildren<QToolButton *>()) {
        if (!b->testAttribute(Qt::WA_UnderMouse))
            continue;
        if (b->isVisible()) {
            if (!pointer)
                pointer = QCursor::pos();
            if (b->rect().contains(b->mapFromGlobal(*pointer)))
                continue;
        }
        b->setAttribute(Qt::WA_UnderMouse, false);
        b->update();
    }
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
    return layoutFilePath();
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
