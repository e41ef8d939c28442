// The Matching Game window's controls and menus as designed (level 2); the load rearranges
// them for level 1.
#include "activities/matching/matching_pictures.h"
#include "activities/matching/matching_window.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;

struct CardDesign {
    double left;
    double top;
    double width;
};

// The ring of 36: three rows of six, three rows of four, three rows of two, each row left to
// right, framing the hole where the side panel sits.
CardDesign cardDesign(int i)
{
    static const double sixLefts[] = {90, 1605, 3150, 4680, 6300, 7815};
    static const double sixWidths[] = {1470, 1470, 1545, 1545, 1470, 1470};
    static const double fourLefts[] = {90, 1605, 6300, 7815};
    if (i < 18)
        return {sixLefts[i % 6], std::array<double, 3>{96, 773, 1450}[size_t(i / 6)], sixWidths[i % 6]};
    if (i < 30)
        return {fourLefts[(i - 18) % 4], std::array<double, 3>{2126, 2802, 3478}[size_t((i - 18) / 4)], 1470};
    return {(i - 30) % 2 == 0 ? 90.0 : 6300.0, std::array<double, 3>{4251, 4928, 5604}[size_t((i - 30) / 2)], 2985};
}

} // namespace

Form3::Form3(QWidget *parent) : ActivityWindow(QStringLiteral("Form3"), parent)
{
    setFont(Fonts::sans(8.25, true));
    // This window calls its background picture Image3; Image1 is the match picture.
    backgroundImage()->setObjectName(QStringLiteral("Image3"));
}

QRadioButton *Form3::makeOption(QWidget *frame, const QString &array, int index, const QString &caption,
                                const TwipsRect &r, const std::function<void(int)> &procedure)
{
    QRadioButton *option = controls().option(frame, ControlFactory::indexed(array, index), caption, r, font());
    // Only the user's click (or an arrow key) runs the option's procedure; code selects silently.
    connect(option, &QRadioButton::clicked, this, [procedure, index] { procedure(index); });
    return option;
}

void Form3::buildControls()
{
    ControlFactory &make = controls();
    Label1 = make.make<QLabel>(client(), QStringLiteral("Label1"), {120, 900, 255, 255}, NoPopup);
    SetBackColor(Label1, Colors::kButtonFace);
    Label1->hide();

    SSPanel1 = make.panel(client(), QStringLiteral("SSPanel1"), {0, 0, 10825, 7330});
    SSPanel1->setBevelWidth(2);
    SSPanel1->hide();

    Panel3D1 = make.panel(SSPanel1, QStringLiteral("Panel3D1"), {225, 100, 9375, 7140});
    Panel3D1->setBevelOuter(Panel3D::BevelInset);
    Panel3D1->setBevelWidth(2);

    buildCards();
    buildSidePanel();
    buildReport();
    buildMenus();
    // Key preview: the window sees every key first, for the cards' access keys and Enter.
    previewKeys();
}

void Form3::buildCards()
{
    ControlFactory &make = controls();
    // The labels lie under the cards: made first, so every card panel covers its label.
    for (int i = 0; i < MatchingGame::PositionCount; ++i) {
        const CardDesign d = cardDesign(i);
        QLabel *label = make.label(Panel3D1, ControlFactory::indexed(QStringLiteral("Label2"), i), QString(),
                                   {d.left, d.top + 190, d.width, 255}, Fonts::sans(9.75, true));
        label->setAlignment(Qt::AlignCenter);
        Label2[size_t(i)] = label;
    }
    for (int i = 0; i < MatchingGame::PositionCount; ++i) {
        const CardDesign d = cardDesign(i);
        Panel3D *card = make.panel(Panel3D1, ControlFactory::indexed(QStringLiteral("Panel3D6"), i),
                                   {d.left, d.top, d.width, 692});
        card->setFont(Fonts::sans(9.75, true));
        card->setForeColor(Colors::QBColor(0));
        card->setBevelWidth(2);
        Panel3D6[size_t(i)] = card;

        CardPicture *picture = make.make<CardPicture>(card, ControlFactory::indexed(QStringLiteral("Image2"), i),
                                                      {(d.width - 480) / 2, 88, 480, 515});
        Image2[size_t(i)] = picture;

        QPushButton *back = make.button(card, ControlFactory::indexed(QStringLiteral("cmdCommand"), i),
                                        QLatin1Char('&') + MatchingGame::accessLetter(i), {75, 81, d.width - 155, 537},
                                        Fonts::sans(9.75, true));
        back->setAutoDefault(true);
        connect(back, &QPushButton::clicked, this, [this, i] { CardClick(i); });
        cmdCommand[size_t(i)] = back;
    }
}

void Form3::buildSidePanel()
{
    ControlFactory &make = controls();
    Panel3D10 = make.panel(SSPanel1, QStringLiteral("Panel3D10"), {585, 1578, 3075, 4911});
    Panel3D10->setBevelWidth(2);

    Panel3D2 = make.panel(Panel3D10, QStringLiteral("Panel3D2"), {90, 81, 2895, 741});
    Panel3D2->setFont(Fonts::sans(15.75, true));
    Panel3D2->setBevelOuter(Panel3D::BevelInset);

    // Players: the turn text along the top, the player panels and the accuracy panel inside.
    Panel3D4 = make.panel(Panel3D10, QStringLiteral("Panel3D4"), {90, 805, 2895, 1706});
    Panel3D4->setAlignment(Panel3D::CenterTop);
    Panel3D4->setFont(Fonts::sans(9.75, true));
    const double playerLefts[] = {90, 1440, 90, 1440};
    const double playerTops[] = {435, 435, 1014, 1014};
    for (int k = 0; k < 4; ++k) {
        Panel3D *player = make.panel(Panel3D4, ControlFactory::indexed(QStringLiteral("Panel3D3"), k),
                                     {playerLefts[k], playerTops[k], 1365, 601});
        player->setCaption(QStringLiteral("Player %1").arg(k + 1));
        player->setAlignment(Panel3D::CenterTop);
        player->setBevelOuter(Panel3D::BevelInset);
        Panel3D3[size_t(k)] = player;
        Panel3D *score = make.panel(player, ControlFactory::indexed(QStringLiteral("Panel3D9"), k), {330, 306, 660, 209});
        score->setBevelOuter(Panel3D::BevelNone);
        score->setForeColor(Colors::QBColor(1));
        // The figures stay readable while the player panel around them is greyed for another
        // player's turn.
        QPalette figures = score->palette();
        figures.setColor(QPalette::Disabled, QPalette::WindowText, Colors::toQColor(Colors::QBColor(1)));
        score->setPalette(figures);
        Panel3D9[size_t(k)] = score;
    }
    Panel3D *accuracy = make.panel(Panel3D4, QStringLiteral("Panel3D3_4"), {765, 113, 1365, 596});
    accuracy->setCaption(QStringLiteral("Accuracy"));
    accuracy->setAlignment(Panel3D::CenterTop);
    accuracy->setBevelOuter(Panel3D::BevelInset);
    Panel3D3[4] = accuracy;
    Panel3D11 = make.panel(accuracy, QStringLiteral("Panel3D11"), {120, 285, 1125, 225});
    Panel3D11->setBevelOuter(Panel3D::BevelInset);
    // The gauge is one line high: no border inside its bevel, so its percentage is not cut.
    Panel3D11->setBorderWidth(0);
    Panel3D11->setFloodType(Panel3D::LeftToRight);
    Panel3D11->setFloodColor(Colors::QBColor(9));

    // Number of players.
    Panel3D5 = make.panel(Panel3D10, QStringLiteral("Panel3D5"), {90, 2496, 2895, 790});
    SSFrame1 = make.frame(Panel3D5, QStringLiteral("SSFrame1"), QStringLiteral("Number of &Players"),
                          {75, 45, 2745, 700}, font());
    for (int k = 0; k < 4; ++k)
        Option3D1[size_t(k)] = makeOption(SSFrame1, QStringLiteral("Option3D1"), k, QString::number(k + 1),
                                          {240.0 + k * 630, 330, 480, 255}, [this](int i) { SetPlayerCount(i); });
    Option3D1[0]->setChecked(true);
    Frame1 = make.frame(Panel3D5, QStringLiteral("Frame1"), QString(), {0, 0, 255, 255}, font(), NoPopup);
    SetBackColor(Frame1, Colors::kButtonFace);
    Frame1->hide();

    // Exchanges.
    Panel3D7 = make.panel(Panel3D10, QStringLiteral("Panel3D7"), {90, 3269, 1425, 1208});
    Frame3D1[1] = make.frame(Panel3D7, QStringLiteral("Frame3D1_1"), QStringLiteral("&Exchange"), {68, 68, 1290, 1063},
                             font());
    const QStringList exchanges{"None", "Sometimes", "Always"};
    for (int k = 0; k < 3; ++k)
        Option3D2[size_t(k)] = makeOption(Frame3D1[1], QStringLiteral("Option3D2"), k, exchanges.at(k),
                                          {75, 285.0 + k * 240, 1200, 240}, [this](int i) { SetExchangeOption(i); });
    Option3D2[0]->setChecked(true);

    // The card source, and the match panel over it.
    Panel3D8 = make.panel(Panel3D10, QStringLiteral("Panel3D8"), {1500, 3269, 1485, 1208});
    Frame3D1[2] = make.frame(Panel3D8, QStringLiteral("Frame3D1_2"), QStringLiteral("&Files"), {68, 68, 1350, 1014},
                             font());
    const QStringList sources{"Family", "Computer", "Pict (Icons)"};
    for (int k = 0; k < 3; ++k)
        Option3D3[size_t(k)] = makeOption(Frame3D1[2], QStringLiteral("Option3D3"), k, sources.at(k),
                                          {120, 270.0 + k * 240, 1200, 240}, [this](int i) { SetCardSource(i); });
    Option3D3[1]->setChecked(true);
    Panel3D19 = make.panel(Panel3D8, QStringLiteral("Panel3D19"), {60, 32, 1365, 1143});
    Panel3D19->setBevelOuter(Panel3D::BevelInset);
    Panel3D19->setBackColor(0xFFFFFF);
    matchImage = make.make<CardPicture>(Panel3D19, QStringLiteral("Image1"), {267, 185, 830, 773});
    matchImage->setMatchPicture();
    Panel3D19->hide();

    auto command = [&](const QString &name, const QString &caption, double left, double width) {
        QPushButton *b = make.button(Panel3D10, name, caption, {left, 4498, width, 354}, font());
        b->setAutoDefault(true);
        return b;
    };
    Command4 = command(QStringLiteral("Command4"), QStringLiteral("Perf. &Report"), 90, 1485);
    connect(Command4, &QPushButton::clicked, this, [this] { PerformanceReportClick(); });
    Command2 = command(QStringLiteral("Command2"), QStringLiteral("&Start"), 1620, 645);
    connect(Command2, &QPushButton::clicked, this, [this] { StartGame(); });
    Command1 = command(QStringLiteral("Command1"), QStringLiteral("E&xit"), 2310, 645);
    connect(Command1, &QPushButton::clicked, this, [this] { ExitCommand(); });
}

void Form3::buildMenus()
{
    mONames = ControlFactory::item(mO, QStringLiteral("mONames"), QStringLiteral("Family &Names Entry"), [this] {
        HINFO1::ShowBusyPointer();
        ActivityWindow::FamilyNamesCommand();
    });
    ControlFactory::separator(mO, QStringLiteral("mO6"));

    mOEx = ControlFactory::menu(mO, QStringLiteral("mOEx"), QStringLiteral("&Exhange Functions"));
    const QStringList exchangeNames{"mOExNone", "mOExSome", "mOExAll"};
    const QStringList exchangeCaptions{"&None", "&SomeTimes", "&All The Time"};
    for (int k = 0; k < 3; ++k)
        mOExItems[size_t(k)] = ControlFactory::item(
            mOEx, exchangeNames.at(k), exchangeCaptions.at(k),
            [this, k] {
                Option3D2[size_t(k)]->setChecked(true);
                SetExchangeOption(k);
            },
            true);
    mOExItems[0]->setChecked(true);

    mON = ControlFactory::menu(mO, QStringLiteral("mON"), QStringLiteral("&Files To Use"));
    auto sourceItem = [this](const QString &name, const QString &caption, int index) {
        return ControlFactory::item(
            mON, name, caption,
            [this, index] {
                Option3D3[size_t(index)]->setChecked(true);
                SetCardSource(index);
            },
            true);
    };
    mONCom = sourceItem(QStringLiteral("mONCom"), QStringLiteral("&Computer Selected"), 1);
    mONFam = sourceItem(QStringLiteral("mONFam"), QStringLiteral("&Family Names"), 0);
    mONPic = sourceItem(QStringLiteral("mONPic"), QStringLiteral("&Pictures (Icons)"), 2);

    mOP = ControlFactory::menu(mO, QStringLiteral("mOP"), QStringLiteral("Number Of &Players"));
    for (int k = 0; k < 4; ++k)
        mOPItems[size_t(k)] = ControlFactory::item(
            mOP, QStringLiteral("mOP%1").arg(k + 1), QStringLiteral("&%1").arg(k + 1),
            [this, k] {
                Option3D1[size_t(k)]->setChecked(true);
                SetPlayerCount(k);
            },
            true);
    mOPItems[0]->setChecked(true);
    ControlFactory::separator(mO, QStringLiteral("mO1"));

    mOPR = ControlFactory::item(
        mO, QStringLiteral("mOPR"), QStringLiteral("Performance &Report"),
        [this] {
            // The mark follows the report alone: undo the toggle the menu made on its own.
            mOPR->setChecked(!mOPR->isChecked());
            PerformanceReportClick();
        },
        true);
    ControlFactory::separator(mO, QStringLiteral("mO2"));
    mOS = ControlFactory::item(mO, QStringLiteral("mOS"), QStringLiteral("&Start"), [this] { StartGame(); });
    const auto tail = addMenuTail({.soundSeparator = "mO4", .sound = "mOSO", .exitSeparator = "mO5", .exit = "mOExit"});
    mOSO = tail.sound;
    mOExit = tail.exit;
    mH = tail.help;
}
