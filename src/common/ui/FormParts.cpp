// Builders of the dialog forms' controls.
#include "common/ui/FormParts.h"

#include "common/AppTitle.h"
#include "common/BusyScope.h"
#include "common/UserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace FormParts {

namespace {

// The object name of a control with this caption: "Bow Face" -> "bowFace".
QString CaptionName(const char* caption) {
    // Static, so the pattern is compiled once. A run of several other characters counts as one
    // gap.
    static const QRegularExpression gaps(QStringLiteral("[^A-Za-z0-9]+"));
    QString name;
    // The name is still empty only for the first word, which is why that one starts in lower case.
    // The rest of each word keeps its case: "X-Axis" gives "xAxis". A caption without ASCII
    // letters or digits gives an empty name.
    for (const QString& word : QString::fromUtf8(caption).split(gaps, Qt::SkipEmptyParts))
        name += (name.isEmpty() ? word.left(1).toLower() : word.left(1).toUpper()) + word.mid(1);
    return name;
}

}  // namespace

QLineEdit* Text(QWidget* parent, const char* name, const std::string& text) {
    auto* box = new QLineEdit(QString::fromStdString(text), parent);
    box->setObjectName(name);
    return box;
}

// Works from the text inwards to outwards: text width, then the margins inside the box, then the
// frame the style adds. It measures the text of the moment, so call it after the text is set.
void ShowWhole(QLineEdit* box, int mostCharacters) {
    const QFontMetrics metrics(box->font());
    const QMargins text = box->textMargins(), contents = box->contentsMargins();
    // As the box lays out its line: a margin of 2 on each side and the cursor's pixel after the text.
    constexpr int kLineMargins = 2 * 2 + 1;
    // The cap keeps a long text from stretching the form: at 7 pixels an average character, 48
    // characters allow 336, so a text of 400 pixels counts as 336 and one of 90 stays 90.
    const int textWidth = std::min(metrics.horizontalAdvance(box->text()), mostCharacters * metrics.averageCharWidth());
    const int inner = textWidth + kLineMargins + text.left() + text.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(box);
    // A box without a frame must report width 0, or the style would add room for a border that is
    // not drawn.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QSize needed =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, box->sizeHint().height()), box);
    // The minimum only grows, so a wider one set earlier survives and a shorter text does not
    // shrink the box.
    box->setMinimumWidth(std::max(box->minimumWidth(), needed.width()));
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, bool checked) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    button->setChecked(checked);
    return button;
}

// Qt gives -1 when no button is checked, which becomes 0 here.
int KindChoice::Chosen() const { return group->checkedId() > 0 ? group->checkedId() : 0; }

KindChoice KindOptions(QWidget* parent, const char* caption, const std::vector<const char*>& kinds, int current) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(CaptionName(caption));
    // The group makes the options exclusive and carries their numbers; the frame owns it, so it
    // lives as long as the options.
    auto* group = new QButtonGroup(frame);
    auto* layout = new QVBoxLayout(frame);
    // The ids start at 1 so that 0 stays free for "none". With three kinds, current 2 checks the
    // second, and current 0 or 4 checks none.
    for (int k = 1; k <= int(kinds.size()); ++k) {
        const char* kind = kinds[size_t(k - 1)];
        // The temporary UTF-8 bytes live until the end of this statement, long enough for Option
        // to copy them into the object name.
        auto* option = Option(frame, CaptionName(kind).toUtf8().constData(), kind, current == k);
        group->addButton(option, k);
        layout->addWidget(option);
    }
    return {frame, group};
}

QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int index) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const auto& entry : entries) list->addItem(QString::fromStdString(entry));
    // Set after the entries are in, as an index into a still empty list would select nothing.
    // Adding the first entry selects it, so -1 has to be set explicitly too.
    list->setCurrentIndex(index);
    return list;
}

QComboBox* EditableList(QWidget* parent, const char* name, const std::vector<std::string>& entries,
                        const std::string& text) {
    auto* list = List(parent, name, entries, -1);
    // Must come before the completer and the text: the line edit they act on exists only once the
    // list is editable.
    list->setEditable(true);
    // Pressing Enter on a typed text does not add it to the entries.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);  // the box takes what is typed: "1" stays "1", never completed to "10"
    list->setCurrentText(QString::fromStdString(text));
    return list;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(name);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    return label;
}

// False means either that work declined or that it threw; only the throw shows a message. VbError
// is caught through std::exception, while anything not derived from that passes on.
bool Guarded(const std::function<bool()>& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Ui().MsgBox(error.what(), UserInterface::Critical, AppTitle::kText);
        return false;
    }
}

void Accept(QDialog* dialog, const std::function<bool()>& ok) {
    // Lives to the end of the function, so it spans the work, a possible error message and the
    // closing of the dialog.
    const BusyScope busy;
    if (Guarded(ok)) dialog->accept();
}

QHBoxLayout* OkCancel(QDialog* dialog, std::function<bool()> ok) {
    auto* okButton = Button(dialog, "ok", "OK");
    okButton->setDefault(true);
    auto* cancel = Button(dialog, "cancel", "Cancel");
    // ok is moved into the connection because it has to outlive this call; the dialog as context
    // ends the connection with it.
    QObject::connect(okButton, &QPushButton::clicked, dialog, [dialog, ok = std::move(ok)] { Accept(dialog, ok); });
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    // The stretch comes first and pushes both buttons to the right.
    row->addStretch();
    row->addWidget(okButton);
    row->addWidget(cancel);
    return row;
}

std::string Std(const QString& text) { return text.toStdString(); }

}  // namespace FormParts
