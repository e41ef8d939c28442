#include "platform/widgets/toolbar_customize_dialog.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *makeButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ToolbarCustomizeDialog::ToolbarCustomizeDialog(CustomizableToolbar *toolbar, QWidget *parent)
    : QDialog(parent), toolbar_(toolbar)
{
    setObjectName(QStringLiteral("ToolbarCustomizeDialog"));
    setWindowTitle(QStringLiteral("Customize Toolbar"));
    setModal(true);

    available_ = new QListWidget(this);
    available_->setObjectName(QStringLiteral("availableList"));
    shown_ = new QListWidget(this);
    shown_->setObjectName(QStringLiteral("shownList"));
    for (QListWidget *l : {available_, shown_}) {
        l->setIconSize(QSize(32, 32));
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setMinimumSize(230, 300);
        l->installEventFilter(this);
    }

    add_ = makeButton(QStringLiteral("&Add ->"), QStringLiteral("addButton"), this);
    remove_ = makeButton(QStringLiteral("<- &Remove"), QStringLiteral("removeButton"), this);
    up_ = makeButton(QStringLiteral("Move &Up"), QStringLiteral("upButton"), this);
    down_ = makeButton(QStringLiteral("Move &Down"), QStringLiteral("downButton"), this);
    auto *reset = makeButton(QStringLiteral("R&eset"), QStringLiteral("resetButton"), this);
    auto *close = makeButton(QStringLiteral("&Close"), QStringLiteral("closeButton"), this);
    close->setDefault(true);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(add_);
    middle->addWidget(remove_);
    middle->addStretch();

    auto *side = new QVBoxLayout;
    side->addWidget(close);
    side->addWidget(reset);
    side->addSpacing(16);
    side->addWidget(up_);
    side->addWidget(down_);
    side->addStretch();

    auto *grid = new QGridLayout(this);
    // Each heading's access key takes the user into its list.
    auto *availableHeading = new QLabel(QStringLiteral("A&vailable toolbar buttons:"), this);
    availableHeading->setBuddy(available_);
    auto *shownHeading = new QLabel(QStringLiteral("C&urrent toolbar buttons:"), this);
    shownHeading->setBuddy(shown_);
    grid->addWidget(availableHeading, 0, 0);
    grid->addWidget(shownHeading, 0, 2);
    grid->addWidget(available_, 1, 0);
    grid->addLayout(middle, 1, 1);
    grid->addWidget(shown_, 1, 2);
    grid->addLayout(side, 1, 3);

    connect(add_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(remove_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(up_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::moveSelectedUp);
    connect(down_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::moveSelectedDown);
    connect(reset, &QPushButton::clicked, this, &ToolbarCustomizeDialog::resetLayout);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(available_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::addSelected);
    connect(shown_, &QListWidget::itemDoubleClicked, this, &ToolbarCustomizeDialog::removeSelected);
    connect(available_, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizeDialog::updateButtons);
    connect(shown_, &QListWidget::itemSelectionChanged, this, &ToolbarCustomizeDialog::updateButtons);

    reload(QString());
}

bool ToolbarCustomizeDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A list entered from the keyboard shows only a focus frame, and arrows cannot select the
    // only item: select the current one so Add and Remove work without the mouse.
    auto *list = qobject_cast<QListWidget *>(watched);
    if (list && event->type() == QEvent::FocusIn && list->count() > 0 && list->selectedItems().isEmpty())
        list->setCurrentRow(qMax(list->currentRow(), 0), QItemSelectionModel::ClearAndSelect);
    return QDialog::eventFilter(watched, event);
}

QString ToolbarCustomizeDialog::selectedKey(QListWidget *list) const
{
    const QList<QListWidgetItem *> sel = list->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->data(Qt::UserRole).toString();
}

void ToolbarCustomizeDialog::addSelected()
{
    const QString key = selectedKey(available_);
    if (key.isEmpty())
        return;
    QStringList keys = toolbar_->shownKeys();
    const int before = keys.indexOf(selectedKey(shown_));
    keys.insert(before < 0 ? keys.size() : before, key);
    apply(keys, key);
}

void ToolbarCustomizeDialog::removeSelected()
{
    const QString key = selectedKey(shown_);
    if (key.isEmpty())
        return;
    QStringList keys = toolbar_->shownKeys();
    keys.removeAll(key);
    apply(keys, QString());
}

void ToolbarCustomizeDialog::moveSelectedUp()
{
    const QString key = selectedKey(shown_);
    QStringList keys = toolbar_->shownKeys();
    const int i = keys.indexOf(key);
    if (i <= 0)
        return;
    keys.move(i, i - 1);
    apply(keys, key);
}

void ToolbarCustomizeDialog::moveSelectedDown()
{
    const QString key = selectedKey(shown_);
    QStringList keys = toolbar_->shownKeys();
    const int i = keys.indexOf(key);
    if (i < 0 || i + 1 >= keys.size())
        return;
    keys.move(i, i + 1);
    apply(keys, key);
}

void ToolbarCustomizeDialog::resetLayout()
{
    apply(toolbar_->designedKeys(), selectedKey(shown_));
}

void ToolbarCustomizeDialog::apply(const QStringList &keys, const QString &selectKey)
{
    toolbar_->applyUserLayout(keys);
    reload(selectKey);
}

void ToolbarCustomizeDialog::reload(const QString &selectKey)
{
    const QStringList shown = toolbar_->shownKeys();
    available_->clear();
    shown_->clear();
    auto itemFor = [this](const QString &key, QListWidget *list) {
        const QAction *a = toolbar_->button(key);
        auto *item = new QListWidgetItem(a->icon(), a->toolTip(), list);
        item->setData(Qt::UserRole, key);
        return item;
    };
    for (const QString &key : toolbar_->designedKeys())
        if (!shown.contains(key))
            itemFor(key, available_);
    for (const QString &key : shown) {
        QListWidgetItem *item = itemFor(key, shown_);
        if (key == selectKey)
            shown_->setCurrentItem(item);
    }
    updateButtons();
}

void ToolbarCustomizeDialog::updateButtons()
{
    const QString key = selectedKey(shown_);
    const int i = toolbar_->shownKeys().indexOf(key);
    add_->setEnabled(!selectedKey(available_).isEmpty());
    remove_->setEnabled(i >= 0);
    up_->setEnabled(i > 0);
    down_->setEnabled(i >= 0 && i + 1 < shown_->count());
}
