/*
 * Builds the font dialog as a grid: face, style and size lists on top, then an effects box and a
 * sample, an error line and the buttons. Every control is set from the initial choice before any
 * signal is connected. After that, each change reaches updateSample, which rebuilds choice() from
 * the controls, shows it in the sample and clears the error. The typed text is the only source of
 * the size, because picking from the sizes list just copies its text into the line edit. accept
 * checks size() and keeps the dialog open while it is refused.
 */
#include "platform/widgets/font_dialog.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/window_placement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The classic colour list in its order, each name with its own palette index, so a name can never
// drift from its colour.
struct NamedColor {
    // Index handed to Colors::QBColor for the colour this entry shows.
    int palette;
    const char *name;
};
// The combo box rows follow this table, not the palette indices. Row 1 is Maroon, palette index 4.
constexpr NamedColor kColors[16] = {{0, "Black"}, {4, "Maroon"},   {2, "Green"},  {6, "Olive"},
                                    {1, "Navy"},  {5, "Purple"},   {3, "Teal"},   {7, "Silver"},
                                    {8, "Gray"},  {12, "Red"},     {10, "Lime"},  {14, "Yellow"},
                                    {9, "Blue"},  {13, "Fuchsia"}, {11, "Aqua"},  {15, "White"}};

QIcon swatch(quint32 color)
{
    // 16 by 12 pixels, filled with the colour.
    QPixmap pm(16, 12);
    pm.fill(Colors::toQColor(color));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A one-pixel pen on a 15 by 11 rectangle covers the pixmap's outermost ring of pixels, giving
    // a black border.
    p.drawRect(0, 0, 15, 11);
    return QIcon(pm);
}

QString sizeText(double points)
{
    // Shortest form: 10.5 gives "10.5", 12.0 gives "12".
    return QString::number(points);
}

} // namespace

QStringList FontDialog::faces()
{
    // The classic names come first, and installed families are added only when no name differs
    // from them by case alone. Private system families are skipped.
    QStringList all = Fonts::classicNames();
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && !all.contains(family, Qt::CaseInsensitive))
            all << family;
    // The whole list is sorted without regard to case, so the classic names do not stay at the
    // front.
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return all;
}

FontDialog::FontDialog(const FontChoice &initial, const FontDialogOptions &options, QWidget *parent)
    : QDialog(parent), options_(options)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    auto *grid = new QGridLayout(this);

    auto *facesLabel = new QLabel(QStringLiteral("&Font:"));
    grid->addWidget(facesLabel, 0, 0);
    faces_ = new QListWidget;
    facesLabel->setBuddy(faces_);
    faces_->setObjectName(QStringLiteral("faces"));
    faces_->addItems(faces());
    grid->addWidget(faces_, 1, 0);
    auto *stylesLabel = new QLabel(QStringLiteral("Font st&yle:"));
    grid->addWidget(stylesLabel, 0, 1);
    styles_ = new QListWidget;
    stylesLabel->setBuddy(styles_);
    styles_->setObjectName(QStringLiteral("styles"));
    // The row encodes the style: plus 1 for italic, plus 2 for bold. The initial row and choice()
    // both rely on this order.
    styles_->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                       QStringLiteral("Bold Italic")});
    grid->addWidget(styles_, 1, 1);

    auto *sizeBox = new QVBoxLayout;
    sizeText_ = new QLineEdit;
    sizeText_->setObjectName(QStringLiteral("sizeText"));
    sizes_ = new QListWidget;
    sizes_->setObjectName(QStringLiteral("sizes"));
    // Only presets inside the range are offered; for a range of 8 to 24, that is 8 through 24.
    // Other sizes, such as 10.5, can still be typed.
    for (int s : {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        if (s >= options.minSize && s <= options.maxSize)
            sizes_->addItem(QString::number(s));
    sizeBox->addWidget(sizeText_);
    sizeBox->addWidget(sizes_);
    auto *sizeLabel = new QLabel(QStringLiteral("&Size:"));
    sizeLabel->setBuddy(sizeText_);
    grid->addWidget(sizeLabel, 0, 2);
    grid->addLayout(sizeBox, 1, 2);

    auto *effects = new QGroupBox(QStringLiteral("Effects"));
    auto *effectsBox = new QVBoxLayout(effects);
    strikeout_ = new QCheckBox(QStringLiteral("Stri&keout"));
    strikeout_->setObjectName(QStringLiteral("strikeout"));
    underline_ = new QCheckBox(QStringLiteral("&Underline"));
    underline_->setObjectName(QStringLiteral("underline"));
    color_ = new QComboBox;
    color_->setObjectName(QStringLiteral("color"));
    for (const NamedColor &c : kColors)
        color_->addItem(swatch(Colors::QBColor(c.palette)), QLatin1String(c.name),
                        QVariant::fromValue(Colors::QBColor(c.palette)));
    effectsBox->addWidget(strikeout_);
    effectsBox->addWidget(underline_);
    auto *colorLabel = new QLabel(QStringLiteral("&Color:"));
    colorLabel->setBuddy(color_);
    effectsBox->addWidget(colorLabel);
    effectsBox->addWidget(color_);
    // Hidden or not, choice() still reads these controls, so the initial strikeout, underline and
    // colour pass through unchanged when the box is hidden.
    effects->setVisible(options.effects);
    grid->addWidget(effects, 2, 0);

    auto *sampleBox = new QGroupBox(QStringLiteral("Sample"));
    auto *sampleLayout = new QVBoxLayout(sampleBox);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"));
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(220, 70);
    sampleLayout->addWidget(sample_);
    grid->addWidget(sampleBox, 2, 1, 1, 2);

    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("problem"));
    // Empty until accept refuses a size.
    problem_->setStyleSheet(QStringLiteral("color: #c00000;"));
    grid->addWidget(problem_, 3, 0, 1, 3);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept is virtual, so OK reaches FontDialog::accept and its size check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 3);

    // The initial choice.
    const QString face = Fonts::printerFontName(initial.font.family()).value_or(initial.font.family());
    // MatchFixedString matches the whole name without regard to case. An unknown face falls back
    // to the first row.
    const QList<QListWidgetItem *> found = faces_->findItems(face, Qt::MatchFixedString);
    faces_->setCurrentItem(found.isEmpty() ? faces_->item(0) : found.first());
    // Bold and italic give 2 + 1, the "Bold Italic" row.
    styles_->setCurrentRow((initial.font.bold() ? 2 : 0) + (initial.font.italic() ? 1 : 0));
    sizeText_->setText(sizeText(initial.font.pointSizeF()));
    strikeout_->setChecked(initial.font.strikeOut());
    underline_->setChecked(initial.font.underline());
    // An exact palette value is tried first. The loop that follows only runs for a system colour
    // left unmatched.
    int colorIndex = color_->findData(QVariant::fromValue(initial.color));
    // A system colour goes by the name of the palette colour it shows (window text: black).
    for (int i = 0; colorIndex < 0 && Colors::isSystemColor(initial.color) && i < color_->count(); ++i)
        if (Colors::toQColor(color_->itemData(i).value<quint32>()) == Colors::toQColor(initial.color))
            colorIndex = i;
    if (colorIndex >= 0) {
        color_->setCurrentIndex(colorIndex);
    } else {
        // A colour the list does not hold is kept as it is.
        color_->addItem(swatch(initial.color), QStringLiteral("Custom"), QVariant::fromValue(initial.color));
        // The custom entry is appended as the last row, so choice() returns the colour unchanged.
        color_->setCurrentIndex(color_->count() - 1);
    }

    // Connected only after the initial state is set, so setting it fires nothing; the explicit
    // updateSample below draws the first sample.
    connect(faces_, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    connect(styles_, &QListWidget::currentRowChanged, this, &FontDialog::updateSample);
    // Choosing a preset overwrites the typed text, and that change then updates the sample. Typing
    // never selects a preset.
    connect(sizes_, &QListWidget::currentTextChanged, sizeText_, &QLineEdit::setText);
    connect(sizeText_, &QLineEdit::textChanged, this, &FontDialog::updateSample);
    connect(strikeout_, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(underline_, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(color_, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    updateSample();
}

std::optional<double> FontDialog::size() const
{
    bool ok = false;
    const double points = sizeText_->text().trimmed().toDouble(&ok);
    if (!ok || points < options_.minSize || points > options_.maxSize || std::fmod(points * 2, 1.0) != 0)
        return std::nullopt;
    return points;
}

FontChoice FontDialog::choice() const
{
    FontChoice c;
    // With no current face, the font gets an empty family.
    c.font = QFont(faces_->currentItem() ? faces_->currentItem()->text() : QString());
    // An unusable size falls back to 12 points, so the sample still draws while a size is half
    // typed.
    c.font.setPointSizeF(size().value_or(12));
    c.font.setBold(styles_->currentRow() >= 2);
    // With no current row (-1), -1 % 2 is -1, so the font is neither bold nor italic.
    c.font.setItalic(styles_->currentRow() % 2 == 1);
    c.font.setStrikeOut(strikeout_->isChecked());
    c.font.setUnderline(underline_->isChecked());
    c.color = color_->currentData().value<quint32>();
    return c;
}

void FontDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Placed once laid out, frame on frame, as the program's boxes are.
    WindowPlacement::centreOnProgram(this);
}

void FontDialog::updateSample()
{
    const FontChoice c = choice();
    sample_->setFont(c.font);
    QPalette pal = sample_->palette();
    // The label draws its text in WindowText, so this colours the sample.
    pal.setColor(QPalette::WindowText, Colors::toQColor(c.color));
    sample_->setPalette(pal);
    // Any change clears an earlier refusal's message.
    problem_->clear();
}

void FontDialog::accept()
{
    if (!size()) {
        // With a range of 8 to 72, this reads "Size must be between 8 and 72 points."
        problem_->setText(QStringLiteral("Size must be between %1 and %2 points.")
                              .arg(sizeText(options_.minSize), sizeText(options_.maxSize)));
        sizeText_->setFocus();
        // Selected, so the next keystroke replaces the refused size.
        sizeText_->selectAll();
        return;
    }
    QDialog::accept();
}
