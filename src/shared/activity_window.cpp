#include "shared/activity_window.h"
#include "shared/access_keys.h"

#include "platform/colors.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/picture_file.h"
#include "platform/popup_controls.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/main_toolbar_buttons.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kToolbarHeightPx = 40; // 600 twips

bool isPicture(const TaggedValue &v)
{
    return v.kind() == TaggedValue::Kind::Text && v.toText().left(2).toUpper() == QLatin1String("WP");
}

} // namespace

namespace {

WindowRow rowOf(const QString &name)
{
    const WindowRow *row = WindowCatalogue::find(name);
    return row ? *row : WindowRow{"", nullptr, WindowKind::Activity, 0, false, false, {}, {}};
}

} // namespace

ActivityWindow::ActivityWindow(const QString &name, QWidget *parent) : ActivityWindow(rowOf(name), parent)
{
    setObjectName(name);
}

ActivityWindow::ActivityWindow(const WindowRow &row, QWidget *parent)
    : ProgramWindow(parent), row_(row), controls_(nullptr, {})
{
    // A fixed single border: no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setObjectName(QString::fromLatin1(row.name));
    setUpFrame();
}

void ActivityWindow::setUpFrame()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // The background picture lies under everything, at the window's top-left corner.
    Image1 = new QLabel(client_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->hide();
    Image1->lower();

    mO = menuBar()->addMenu(QStringLiteral("&Options"));
    popupControls_ = new PopupControls(this);
    mO->setObjectName(QStringLiteral("mO"));
    AccessKeys::install(this);

    // The toolbar sits at the top of the client area, as every window measures from there.
    Toolbar1 = new MainToolbar(MainToolbarButtons(), client_);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    connect(Toolbar1, &MainToolbar::buttonClicked, this, &ActivityWindow::MainToolbarClick);
    connect(Toolbar1, &MainToolbar::Change, this, [this] { Toolbar1->SaveToolbar(); });
    layOutToolbar();

    vsElasticLight1 = new ElasticScaler(this);
    vsElasticLight1->setDesignSize(QSize(Twips::toPx(12000), Twips::toPx(9000)));
    vsElasticLight1->exclude(Toolbar1);
    vsElasticLight1->exclude(Image1);
    vsElasticLight1->exclude(menuBar());
    controls_ = ControlFactory(vsElasticLight1, [this](QWidget *w) { AddPopupControl(w); });
}

ActivityWindow::~ActivityWindow() = default;

QWidget *ActivityWindow::mainWindow()
{
    return WindowRegistry::find(QStringLiteral("Startfrm"));
}

void ActivityWindow::layOutToolbar()
{
    Toolbar1->setGeometry(0, 0, client_->width(), kToolbarHeightPx);
    Toolbar1->raise();
}

// ---------------------------------------------------------------------------------------------
// Load

QList<int> ActivityWindow::ownButtons() const
{
    QList<int> own;
    if (const CatalogueButton *b = row_.currentButton())
        own << b->index;
    if (!row_.opensFamilyNames)
        own << 16;
    if (row_.kind == WindowKind::Zivu)
        own << 17;
    return own;
}

void ActivityWindow::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    const CatalogueButton *button = row_.currentButton();
    if (button && button->codeClearedByWindow)
        HINFO1::SwitchCode = 0;
    if (!row_.buttons.isEmpty())
        setWindowTitle(row_.caption());
    // The design first, as the window's table gives it; the display mode then scales it.
    buildControls();
    vsElasticLight1->captureAll();

    const FrameValues values = frameValues();
    PlaceActivityWindow();
    YieldEvents();
    ApplyBackgroundLoad();
    YieldEvents();
    DisableOwnButtons(ownButtons());
    ApplyToolbarStates();
    LoadPanelColor(panelColorValues());
    afterLoad();
    if (!values.keepsPrintFontEffects) {
        HINFO1::PrintFontUnderline = false;
        HINFO1::PrintFontStrikethru = false;
    }
}

void ActivityWindow::showEvent(QShowEvent *e)
{
    Load();
    ProgramWindow::showEvent(e);
}

void ActivityWindow::PlaceActivityWindow()
{
    vsElasticLight1->setEnabled(HINFO1::DisplayMode != 9);
    // The placement decides the size and the window takes no other, so a window manager offers no
    // maximise or restore that would change it. Full screen fixes the maximised main window's size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QWidget *main = mainWindow();
    if (HINFO1::DisplayMode != 0) {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        if (main)
            setGeometry(main->geometry());
        else
            resize(Twips::toPx(12000), Twips::toPx(9000));
        setFixedSize(size());
    } else {
        if (main && !isVisible())
            setGeometry(main->geometry());
        setFixedSize(size());
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void ActivityWindow::ApplyBackgroundLoad()
{
    QWidget *main = mainWindow();
    if (main)
        Image1->setGeometry(0, 0, main->width(), main->height());
    const TaggedValue &bg = HINFO1::BackgroundValue;
    if (isPicture(bg)) {
        // Only a picture name the program knows; anything else is a missing picture.
        const QString path = ProgramFolder::findForRead(ProgramFolder::backgroundPictureFile(bg.toText()));
        if (!path.isEmpty())
            Image1->setPixmap(readPixmap(path));
        return;
    }
    if (bg.isNumber())
        SetBackColor(client_, quint32(bg.toInt()));
    Image1->hide();
}

void ActivityWindow::ApplyBackgroundActivate()
{
    if (QWidget *main = mainWindow())
        Image1->setGeometry(0, 0, qMax(main->width(), width()), qMax(main->height(), height()));
    if (!yieldEvents())
        return;
    if (isPicture(HINFO1::BackgroundValue)) {
        Image1->lower();
        Image1->show();
    }
}

void ActivityWindow::DisableOwnButtons(const QList<int> &indexes)
{
    for (int i : indexes)
        Toolbar1->setButtonEnabled(QString::number(i), false);
}

void ActivityWindow::ApplyToolbarStates()
{
    if (HINFO1::TopToolbarState == 99)
        Toolbar1->hide();
}

void ActivityWindow::RestoreMainToolbar()
{
    Toolbar1->Refresh();
    Toolbar1->RestoreToolbar();
}

// ---------------------------------------------------------------------------------------------
// Activate

void ActivityWindow::Activate()
{
    const FrameValues values = frameValues();
    if (values.restoresOnActivate)
        RestoreMainToolbar();
    CentreContentPanel(contentPanel(), values.bottomReserve, values.leftOffset);
    layOutOnActivate();
    ApplyBackgroundActivate();
    if (isClosing())
        return;
    if (QWidget *panel = contentPanel())
        panel->show();
    afterActivate();
    HINFO1::ShowDefaultPointer();
}

ActivityWindow::PanelPlace ActivityWindow::CentredPanelPlace(float mainWidth, float mainHeight,
                                                             float panelWidth, float panelHeight,
                                                             bool toolbarVisible, float toolbarTop,
                                                             float toolbarHeight, float bottomReserve,
                                                             float leftOffset)
{
    PanelPlace place{0, 0, 0};
    if (toolbarVisible) {
        place.s = ((mainHeight - panelHeight) - bottomReserve / 2.0f) / 2.0f;
        place.top = (place.s - toolbarHeight) / 2.0f + toolbarTop + toolbarHeight + 130.0f;
    } else {
        place.top = mainHeight / 2.0f - panelHeight / 2.0f - 330.0f;
    }
    place.left = mainWidth / 2.0f - panelWidth / 2.0f - leftOffset;
    return place;
}

void ActivityWindow::CentreContentPanel(QWidget *panel, double bottomReserve, double leftOffset)
{
    if (!panel)
        return;
    QWidget *main = mainWindow();
    const QRect mainRect = main ? main->frameGeometry() : frameGeometry();
    // In full screen the scaler keeps the panel in proportion: centre its design rectangle on
    // the design size, else centre what is on screen.
    const bool scaled = vsElasticLight1->isEnabled() && vsElasticLight1->isCaptured(panel);
    const QSizeF panelPx = scaled ? vsElasticLight1->designGeometry(panel).size() : QSizeF(panel->size());
    const QSizeF mainPx = scaled ? QSizeF(vsElasticLight1->designSize()) : QSizeF(mainRect.size());
    const bool toolbarShown = Toolbar1->isVisibleTo(this);
    const PanelPlace place = CentredPanelPlace(
        float(mainPx.width() * Twips::kPerPixel), float(mainPx.height() * Twips::kPerPixel),
        float(panelPx.width() * Twips::kPerPixel), float(panelPx.height() * Twips::kPerPixel),
        toolbarShown, float(Toolbar1->topTwips()), float(Toolbar1->heightTwips()),
        float(bottomReserve), float(leftOffset));
    if (toolbarShown)
        HINFO1::PositionText = QString::number(double(place.s));
    if (scaled) {
        QRectF d = vsElasticLight1->designGeometry(panel);
        d.moveTo(place.left / Twips::kPerPixel, place.top / Twips::kPerPixel);
        vsElasticLight1->setDesignGeometry(panel, d);
    } else {
        panel->move(Twips::toPx(place.left), Twips::toPx(place.top));
    }
}

void ActivityWindow::HideMainWindow()
{
    if (QWidget *main = mainWindow(); main && main->isVisible())
        main->hide();
}

// ---------------------------------------------------------------------------------------------
// Unload

void ActivityWindow::ReturnToMainWindow()
{
    QWidget *main = mainWindow();
    if (!main)
        return;
    // A maximised main window stays as it is: a move would quietly drop its maximised state, and
    // its title-bar restore would then leave it in the corner with the display mode unchanged.
    if (!main->isMaximized()) {
        QPoint target = pos();
        // A window that closes before the window manager has framed it (the Word Scrambler without
        // its word file) knows only its inner place; the main window's frame goes where its own
        // inner place lies, or it would creep down by a title bar at every such opening.
        if (frameGeometry().topLeft() == geometry().topLeft())
            target -= main->geometry().topLeft() - main->frameGeometry().topLeft();
        main->move(target);
    }
    main->show();
    // Coming back is an activation of the main window: it serves a pending switch request.
    if (auto *pw = qobject_cast<ProgramWindow *>(main)) {
        pw->raise();
        pw->activateWindow();
        pw->requestActivation();
    }
}

bool ActivityWindow::Unload()
{
    ReturnToMainWindow();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Pop-up menu, help, Esc

void ActivityWindow::ShowOptionsPopup(Qt::MouseButton button, const QPoint &globalPos)
{
    if (button == Qt::RightButton)
        mO->popup(globalPos);
}

void ActivityWindow::AddPopupControl(QWidget *control)
{
    popupControls_->add(control, mO);
}

void ActivityWindow::mouseReleaseEvent(QMouseEvent *e)
{
    // Only a release over the window itself (its background) counts; a release that an
    // unlisted control passed up does not.
    const QPoint inClient = client_->mapFrom(this, e->position().toPoint());
    QWidget *under = client_->childAt(inClient);
    if (client_->rect().contains(inClient) && (!under || under == Image1))
        ShowOptionsPopup(e->button(), e->globalPosition().toPoint());
    ProgramWindow::mouseReleaseEvent(e);
}

void ActivityWindow::keyPressEvent(QKeyEvent *e)
{
    // Enter that no control and no handler of the window took presses the focused button (one an
    // access key moved the focus to, say); buttons of a main window do not take it themselves.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (button && button->window() == this && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
    ProgramWindow::keyPressEvent(e);
}

void ActivityWindow::ShowHelpTopic(int topic)
{
    Services::help().showTopic(topic, this);
}

void ActivityWindow::CloseOnEscape(QPushButton *exitButton)
{
    // One shortcut for the window: two on one key would make Esc ambiguous and neither would fire,
    // so a later call hands Esc to another button.
    escapeButton_ = exitButton;
    if (escape_)
        return;
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape_->setContext(Qt::WindowShortcut);
    connect(escape_, &QShortcut::activated, this, [this] {
        if (escapeButton_ && escapeButton_->isEnabled() && escapeButton_->isVisible())
            escapeButton_->animateClick();
    });
}

void ActivityWindow::CentreOnMainWindow(QWidget *dialog, double offset)
{
    QWidget *main = mainWindow();
    if (!dialog || !main)
        return;
    const QPoint corner = main->frameGeometry().topLeft();
    const int left = corner.x() + Twips::toPx(HINFO1::MainWidth / 2.0) - dialog->frameGeometry().width() / 2;
    const int top = corner.y() + Twips::toPx(HINFO1::MainHeight / 2.0) - dialog->frameGeometry().height() / 2
        + Twips::toPx(offset);
    dialog->move(left, top);
}

void ActivityWindow::resizeEvent(QResizeEvent *e)
{
    ProgramWindow::resizeEvent(e);
    layOutToolbar();
    if (loaded_ && frameValues().restoresOnResize && !restoringToolbar_ && !isClosing()) {
        restoringToolbar_ = true;
        RestoreMainToolbar();
        if (!yieldEvents())
            return;
        restoringToolbar_ = false;
    }
}

void ActivityWindow::changeEvent(QEvent *e)
{
    ProgramWindow::changeEvent(e);
    // Hiding the main window as soon as this window has become the active one.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !isClosing())
        HideMainWindow();
}

// ---------------------------------------------------------------------------------------------
// Main toolbar

void ActivityWindow::MainToolbarClick(int index)
{
    HINFO1::SwitchCode = index;
    if (index >= 1 && index <= 15)
        ExitCommand();
    else if (index == 16)
        FamilyNamesCommand();
    else if (index == 17)
        ShowSoundWindow();
    else if (index == 18)
        OpenWebSite();
    else if (index == 19)
        HelpCommand();
    else if (index == 20)
        ExitCommand();
}

void ActivityWindow::ExitCommand()
{
    close();
    // A cancelled Exit asks for no window afterwards.
    if (!isClosing())
        HINFO1::SwitchCode = 0;
}

void ActivityWindow::HelpCommand()
{
    ShowHelpTopic(helpTopic());
}

void ActivityWindow::FamilyNamesCommand()
{
    if (!row_.opensFamilyNames)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(QStringLiteral("Form12"))))
        runModal(dialog);
}

void ActivityWindow::OpenWebSite()
{
    Services::web().open(QUrl(QStringLiteral("https://www.kestrova.example/")));
}

void ActivityWindow::ShowSoundWindow()
{
    const int saved = HINFO1::ScratchInteger;
    HINFO1::ScratchInteger = 0;
    if (auto *dialog = qobject_cast<QDialog *>(WindowRegistry::load(QStringLiteral("Form2"))))
        runModal(dialog);
    HINFO1::ScratchInteger = saved;
}

// ---------------------------------------------------------------------------------------------
// Panel colour

void ActivityWindow::SetBackColor(QWidget *w, quint32 color)
{
    if (!w)
        return;
    if (auto *panel = qobject_cast<Panel3D *>(w)) {
        panel->setBackColor(color);
        return;
    }
    w->setProperty("kestrovaBackColor", QVariant::fromValue(color));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Colors::toQColor(color));
    pal.setColor(QPalette::Button, Colors::toQColor(color));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

quint32 ActivityWindow::BackColor(const QWidget *w)
{
    if (auto *panel = qobject_cast<const Panel3D *>(w))
        return panel->backColor();
    const QVariant v = w->property("kestrovaBackColor");
    return v.isValid() ? v.value<quint32>() : Colors::fromQColor(w->palette().color(QPalette::Window));
}

void ActivityWindow::LoadPanelColor(const PanelColorValues &values)
{
    if (values.targets.isEmpty())
        return;
    const QString text = Vb::RTrim(ReadTextSetting(Settings::ActivityPanelColorSetting).value_or(QString()));
    quint32 color = values.fallback;
    QList<QWidget *> panels = values.fallbackTargets.isEmpty() ? values.targets : values.fallbackTargets;
    if (text == QLatin1String("Default")) {
        color = values.reference;
        panels = values.targets;
    } else {
        bool ok = false;
        const quint32 number = Colors::fromText(text, &ok);
        if (ok) {
            color = number;
            panels = values.targets;
        }
    }
    for (QWidget *panel : panels)
        SetBackColor(panel, color);
}

void ActivityWindow::ChoosePanelColor(const PanelColorValues &values, int recordIndex)
{
    if (values.targets.isEmpty())
        return;
    const int answer = Services::dialogs().messageBox(
        QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection Panel "
                       "will appear.\rNo = Current System Default Color will be selected."),
        StyleYesNoCancel | IconInformation, QStringLiteral("Panel Color"));
    if (answer == AnswerCancel)
        return;
    quint32 color;
    int defaultMark;
    if (answer == AnswerYes) {
        const std::optional<quint32> chosen = Services::dialogs().chooseColor(BackColor(values.targets.first()));
        if (!chosen)
            return;
        color = *chosen;
        defaultMark = 0;
    } else {
        color = values.reference;
        defaultMark = 1;
    }
    if (values.conflicts.contains(color)) {
        HINFO1::ShowColorConflict();
        return;
    }
    for (QWidget *panel : values.targets)
        SetBackColor(panel, color);
    ColorsChanged = 1;
    while (UsesDefaultColor.size() <= recordIndex)
        UsesDefaultColor.append(0);
    UsesDefaultColor[recordIndex] = defaultMark;
}

void ActivityWindow::AskSaveColors(const PanelColorValues &values)
{
    const int answer = Services::dialogs().messageBox(values.savePrompt, StyleYesNo | IconQuestion,
                                                      QStringLiteral("Color Changes"));
    if (answer != AnswerYes)
        return;
    // The colours of one file are saved together or not at all.
    QMap<SettingsFile, QMap<int, QString>> files;
    for (int i = 0; i < values.records.size(); ++i) {
        const PanelColorValues::Record &r = values.records.at(i);
        const bool isDefault = i < UsesDefaultColor.size() && UsesDefaultColor.at(i) == 1;
        files[r.file].insert(r.record, isDefault ? QStringLiteral("Default") : Colors::toText(BackColor(r.panel)));
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        HINFO1::ReportFailedSave(OpenSettingsFile(it.key()).WriteTextRecords(it.value()), windowTitle());
}
