#include "platform/spelling/spell_dialog.h"
#include "platform/window_placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QPoint SpellDialogPosition(QSize dialog, const QRect &keepClear, const QRect &window, const QRect &screen)
{
    const int w = dialog.width();
    const int h = dialog.height();
    const auto onScreen = [&](int x, int y) { return WindowPlacement::wholeWithin(QRect(x, y, w, h), screen).topLeft(); };
    const QPoint centred = onScreen(window.center().x() - w / 2, window.center().y() - h / 2);
    if (keepClear.isEmpty() || !QRect(centred, dialog).intersects(keepClear))
        return centred;
    const int below = keepClear.bottom() + 1;
    if (below + h <= screen.bottom() + 1)
        return onScreen(centred.x(), below);
    const int above = keepClear.top() - h;
    if (above >= screen.top())
        return onScreen(centred.x(), above);
    // Beside it: the right if the dialog fits there or that side has more room.
    const int roomRight = screen.right() - keepClear.right();
    const int roomLeft = keepClear.left() - screen.left();
    const bool right = roomRight >= w || roomRight >= roomLeft;
    return onScreen(right ? keepClear.right() + 1 : keepClear.left() - w, centred.y());
}

SpellDialog::SpellDialog(const SpellQuestion &question, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SpellDialog"));
    setWindowTitle(QStringLiteral("Spelling Check"));
    // Window-modal over its window, so the help window opened from it can still be used.
    if (parent)
        setWindowModality(Qt::WindowModal);

    word_ = new QLineEdit(question.word, this);
    word_->setObjectName(QStringLiteral("NotInDictionary"));
    word_->setReadOnly(true);
    changeTo_ = new QLineEdit(question.suggestions.value(0, question.word), this);
    changeTo_->setObjectName(QStringLiteral("ChangeTo"));
    suggestions_ = new QListWidget(this);
    suggestions_->setObjectName(QStringLiteral("Suggestions"));
    suggestions_->addItems(question.suggestions.mid(0, 10));
    if (suggestions_->count() > 0)
        suggestions_->setCurrentRow(0);

    auto *notLabel = new QLabel(QStringLiteral("Not in Dictionary:"), this);
    notLabel->setBuddy(word_);
    auto *toLabel = new QLabel(QStringLiteral("Change &To:"), this);
    toLabel->setBuddy(changeTo_);
    auto *suggestLabel = new QLabel(QStringLiteral("Suggestio&ns:"), this);
    suggestLabel->setBuddy(suggestions_);

    auto *fields = new QGridLayout;
    fields->addWidget(notLabel, 0, 0);
    fields->addWidget(word_, 0, 1);
    fields->addWidget(toLabel, 1, 0);
    fields->addWidget(changeTo_, 1, 1);
    fields->addWidget(suggestLabel, 2, 0, Qt::AlignTop);
    fields->addWidget(suggestions_, 2, 1);

    auto *buttons = new QVBoxLayout;
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    auto answering = [&](const char *name, const QString &caption, int action) {
        QPushButton *b = button(name, caption);
        connect(b, &QPushButton::clicked, this, [this, action] { answer(action); });
        return b;
    };
    QPushButton *ignore = answering("Ignore", QStringLiteral("&Ignore"), SpellIgnore);
    answering("IgnoreAll", QStringLiteral("I&gnore All"), SpellIgnoreAll);
    change_ = answering("Change", QStringLiteral("&Change"), SpellChange);
    changeAll_ = answering("ChangeAll", QStringLiteral("Change A&ll"), SpellChangeAll);
    answering("Add", QStringLiteral("&Add"), SpellAdd);
    answering("Cancel", QStringLiteral("Cancel"), SpellCancel);
    buttons->addSpacing(12);
    help_ = button("Help", QStringLiteral("&Help"));
    buttons->addStretch(1);

    auto *top = new QGridLayout(this);
    top->addLayout(fields, 0, 0);
    top->addLayout(buttons, 0, 1);
    top->setColumnStretch(0, 1);

    // Enter changes to the suggestion when there is one, else ignores the word.
    (suggestions_->count() > 0 ? change_ : ignore)->setDefault(true);

    connect(suggestions_, &QListWidget::currentTextChanged, changeTo_, &QLineEdit::setText);
    connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this] { answer(SpellChange); });
    auto enableChanges = [this] {
        const bool any = !changeTo_->text().trimmed().isEmpty();
        change_->setEnabled(any);
        changeAll_->setEnabled(any);
    };
    connect(changeTo_, &QLineEdit::textChanged, this, enableChanges);
    enableChanges();

    changeTo_->setFocus();
    changeTo_->selectAll();
    resize(sizeHint().expandedTo(QSize(420, 260)));
}

SpellAnswer SpellDialog::ask(const std::function<void()> &onHelp)
{
    QMetaObject::Connection helpLink;
    if (onHelp)
        helpLink = connect(help_, &QPushButton::clicked, this, [onHelp] { onHelp(); });
    answer_ = SpellAnswer{};
    exec();
    disconnect(helpLink);
    return answer_;
}

void SpellDialog::answer(int action)
{
    answer_.action = action;
    answer_.replacement = changeTo_->text();
    if (action == SpellCancel)
        reject();
    else
        accept();
}
