/*
 * Turns a dialog layout into Qt widgets scaled for the screen and moves values between them and
 * program variables. The constructor loads the layout, and Build creates, places, names and stacks
 * the controls. Callers then bind variables; a binding is three functions: show, read and state.
 * TransferToControls shows the values and takes the first snapshot of the states, with which
 * Modified compares later ones. TransferFromControls finishes all reads before it changes a
 * variable. Variables are bound by reference, so they must live as long as the dialog uses them.
 */
#include "common/ui/adaptive_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "common/ui/accessible_names.h"
#include "common/ui/clickable_picture.h"
#include "common/ui/close_confirmation.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/model_grid.h"
#include "common/ui/name_dialog.h"
#include "common/ui/optional_choice.h"
#include "common/ui/resources.h"

namespace ui {

namespace {

// A function-local static, so that Rules() can return a reference that stays valid even for an id
// the layout does not have.
const FieldRules& NoRules() {
    static const FieldRules rules;
    return rules;
}

// A field that refuses, as they are typed, the characters its rules do not accept
// (`refuse` shows why and returns true); pasted text with such characters is dropped.
class FieldEdit : public QLineEdit {
  public:
    // The second argument of refuse says whether to tell the user why. keyPressEvent passes true;
    // the validator passes false, because it can run on any change of the text and must not open a
    // message box.
    FieldEdit(QWidget* parent, std::function<bool(char32_t, bool)> refuse)
        : QLineEdit(parent), refuse_(std::move(refuse)) {
        setValidator(new Filter(this));
    }

    // The dialog goes first: a focus change while it is destroyed must not reach it.
    void Detach() {
        // A stub that refuses nothing, because calling an emptied std::function would throw.
        refuse_ = [](char32_t, bool) { return false; };
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        // Keys with Ctrl or Alt are left to QLineEdit, which handles shortcuts such as copy and
        // paste. The test below also lets control characters through: Backspace (0x08) and Delete
        // (0x7f) can carry event text too, and they must go on working whatever the rules accept.
        // Input that passes here still meets the validator.
        if (!isReadOnly() && !typed.isEmpty() &&
            (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            // Whole code points are tested, so a character stored as a surrogate pair counts as
            // one and not as two halves.
            for (const char32_t c : typed.toUcs4()) {
                if (c >= 0x20 && c != 0x7f && refuse_(c, true)) {
                    event->accept();
                    return;
                }
            }
        }
        QLineEdit::keyPressEvent(event);
    }

  private:
    class Filter : public QValidator {
      public:
        explicit Filter(FieldEdit* edit) : QValidator(edit), edit_(edit) {}
        // Looks at single characters only; the text as a whole is judged by CheckField when the
        // field is read. Invalid makes QLineEdit drop the user's change altogether, so a paste
        // with one refused character inserts nothing.
        State validate(QString& input, int&) const override {
            for (const char32_t c : input.toUcs4()) {
                if (edit_->refuse_(c, false))
                    return Invalid;
            }
            return Acceptable;
        }

      private:
        FieldEdit* edit_;
    };

    std::function<bool(char32_t, bool)> refuse_;
};

// Radio and check indicators as large, against the text, as they were designed.
class ScaledIndicatorStyle : public QProxyStyle {
  public:
    // The proxy style's constructor takes a base style and no parent, so the owner is set
    // separately. It has to be set, because a widget does not take ownership of a style given to
    // it with setStyle.
    ScaledIndicatorStyle(int num, int den, QObject* owner) : num_(num), den_(den) {
        setParent(owner);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        // The metric is multiplied before it is divided: at 45 over 20, an indicator of 13 pixels
        // becomes 13 * 45 / 20 = 29. Metrics not listed below keep the base style's value.
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing:
                return v * num_ / den_;
            default:
                return v;
        }
    }

  private:
    int num_;
    int den_;
};

// A button's new text keeps the mnemonic letter of the old one where it has that letter.
QString WithMnemonicOf(const QString& old, const QString& text) {
    if (text.contains('&'))
        return text;
    // From the old text "&Save" the key reads "Alt+S", and the part after the last plus sign is
    // "S". In a new text "Close" that letter is found at index 3, case ignored, which gives
    // "Clo&se".
    const QKeySequence key = QKeySequence::mnemonic(old);
    if (key.isEmpty())
        return text;
    const QString letter = key.toString().section('+', -1);
    const qsizetype at = text.indexOf(letter, 0, Qt::CaseInsensitive);
    if (at < 0)
        return text;
    QString marked = text;
    marked.insert(at, '&');
    return marked;
}

// One object shared by SetBindingFailureHandler and ReportBindingFailure, created on first use and
// therefore independent of the order in which static objects are initialised.
BindingFailureHandler& FailureHandler() {
    static BindingFailureHandler handler;
    return handler;
}

}  // namespace

// Hands back the previous handler, so that a caller can restore it afterwards. Setting an empty
// function brings back the default behaviour of ReportBindingFailure.
BindingFailureHandler SetBindingFailureHandler(BindingFailureHandler handler) {
    return std::exchange(FailureHandler(), std::move(handler));
}

// With a handler installed this returns, so the caller must give up the binding itself afterwards.
// Without one, a debug build ends in qFatal, while a build with NDEBUG logs a warning and goes on.
void ReportBindingFailure(const std::string& message) {
    if (const BindingFailureHandler& handler = FailureHandler()) {
        handler(message);
        return;
    }
#ifdef NDEBUG
    qWarning("%s", message.c_str());
#else
    qFatal("%s", message.c_str());
#endif
}

AdaptiveDialog::AdaptiveDialog(int dialogId, QWidget* parent)
    : QDialog(parent), dialogId_(dialogId) {
    setObjectName(QString("dialog_%1").arg(dialogId));
    if (auto layout = LoadDialogLayout(dialogId, layoutError_)) {
        layout_ = std::move(*layout);
        layoutError_.clear();
    } else {
        // A layout that can not be loaded still gives a dialog, designed 200 x 100, with
        // layoutError_ holding the reason. A later Bind or OnClick finds no such control in it and
        // reports that through ReportBindingFailure.
        layout_.id = dialogId;
        layout_.width = 200;
        layout_.height = 100;
        qWarning("%s", layoutError_.c_str());
    }
    Build();
}

AdaptiveDialog::~AdaptiveDialog() {
    // Hidden while the dialog is whole: hiding moves the focus out of a field, whose
    // check asks the dialog for the field's rules.
    hide();
    // The fields are child widgets, which QWidget's destructor deletes only after the members of
    // this class are gone, and their refuse_ holds a pointer to this dialog. The dynamic_cast is
    // needed because FieldEdit has no Q_OBJECT of its own for qobject_cast to go by.
    for (const auto& [id, w] : controls_) {
        if (auto* edit = dynamic_cast<FieldEdit*>(w))
            edit->Detach();
    }
}

// The order of the steps matters. CreateControl sizes icons and indicators by adaptation_, so that
// comes first. Announce looks up labels and frames by id, so controls_ must be complete before it.
// StackInLayoutOrder groups the controls by parent, so it must follow the moves into frames that
// Announce makes.
void AdaptiveDialog::Build() {
    const DialogEnvironment& env = Environment();
    adaptation_ = ComputeAdaptation(env.adapt, env.variant, CurrentScreenMetrics());
    setFont(DialogFont(adaptation_));
    setWindowTitle(QString::fromStdString(layout_.caption));
    setFixedSize(AdaptDialogWidth(layout_.width, adaptation_),
                 AdaptDialogHeight(layout_.height, adaptation_));

    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = CreateControl(c);
        w->setObjectName(QString("control_%1").arg(c.id));
        const DesignRect r = AdaptControlRect(c, env.variant, adaptation_);
        int height = r.height;
        if (c.kind == ControlKind::ComboBox) {
            auto* combo = static_cast<QComboBox*>(w);
            // A combo box's design height includes its opened list. With a height of 120 and a
            // size hint of 24, the closed box is 24 high and 120 / 24 - 1 = 4 rows drop down, one
            // row's height going to the box itself. The max calls keep both the divisor and the
            // row count at 1 or more.
            height = std::min(r.height, combo->sizeHint().height());
            combo->setMaxVisibleItems(std::max(1, r.height / std::max(1, height) - 1));
        }
        w->setGeometry(r.x, r.y, r.width, height);
        if (!c.rules.statusLine.empty())
            w->setStatusTip(QString::fromStdString(c.rules.statusLine));
        controls_[c.id] = w;
    }
    Announce();
    StackInLayoutOrder();
}

void AdaptiveDialog::StackInLayoutOrder() {
    // Siblings are told to a screen reader in stacking order: the layout's order, a frame
    // where its first control is (it holds its controls), so that a frame is announced
    // where Tab enters it. A frame or area lies under every sibling it overlaps, though,
    // so it goes before the first of them.
    std::map<QWidget*, int> place;  // layout index, a frame's its first control's
    std::map<QWidget*, std::vector<QWidget*>> byParent;
    // Controls are grouped by parent because stacking order exists only among siblings; after
    // Announce the dialog and each filled frame have a group of their own.
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        QWidget* w = Control(layout_.controls[i].id);
        place.emplace(w, static_cast<int>(i));
        byParent[w->parentWidget()].push_back(w);
    }
    std::set<QWidget*> holding;
    // A frame at index 7 whose first control is at index 2 gets place 2. Only the first control
    // found counts, since insert().second is false for the later ones. The place.count test leaves
    // out the dialog, which is a parent but no control of the layout.
    for (std::size_t i = 0; i < layout_.controls.size(); ++i) {
        QWidget* holder = Control(layout_.controls[i].id)->parentWidget();
        if (place.count(holder) && holding.insert(holder).second)
            place[holder] = static_cast<int>(i);
    }
    for (auto& [parent, order] : byParent) {
        std::stable_sort(order.begin(), order.end(),
                         [&place](QWidget* a, QWidget* b) { return place[a] < place[b]; });
        for (const ControlLayout& c : layout_.controls) {
            if (c.kind != ControlKind::Frame && c.kind != ControlKind::Area)
                continue;
            QWidget* holder = Control(c.id);
            const auto at = std::find(order.begin(), order.end(), holder);
            if (at == order.end())
                continue;
            // The search ends at the holder itself, so only siblings that would lie beneath it are
            // looked at. With the order A, B, F and a frame F that overlaps B but not A, first is
            // B and the rotation gives A, F, B. The others keep their order among themselves.
            const auto first = std::find_if(order.begin(), at, [holder](QWidget* w) {
                return w->geometry().intersects(holder->geometry());
            });
            if (first != at)
                std::rotate(first, at, at + 1);
        }
        // raise() puts a widget above all its siblings, so raising them one after another leaves
        // the last of the list on top and the stacking equal to the list.
        for (QWidget* w : order)
            w->raise();
    }
}

void AdaptiveDialog::Announce() {
    const std::map<int, ControlNaming> names = NameControls(layout_);
    std::vector<QWidget*> order;
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = Control(c.id);
        // NameControls must return an entry for every control, even one without a name; at()
        // throws for an id it left out.
        const ControlNaming& n = names.at(c.id);
        if (c.kind != ControlKind::Frame && !n.name.empty())
            w->setAccessibleName(QString::fromStdString(n.name));
        // Only noted here. showEvent fills in the window title as it reads at that time.
        if (n.byCaption)
            namedByCaption_.push_back(c.id);
        if (n.label) {
            if (auto* label = qobject_cast<QLabel*>(Control(*n.label)))
                label->setBuddy(w);
        }
        // Inside its frame, so that it is announced under the frame's title.
        if (n.frame) {
            QWidget* frame = Control(*n.frame);
            // The position goes through the dialog's coordinates because the frame may itself have
            // been moved into another frame already. A control at (50, 80) in a frame at (40, 60)
            // gets (10, 20) and so stays where it was on the screen. setParent hides the widget it
            // moves, which is why the hidden state is taken before the move and put back after it.
            const QPoint at = frame->mapFrom(this, w->mapTo(this, QPoint(0, 0)));
            const bool hidden = w->isHidden();
            w->setParent(frame);
            w->move(at);
            w->setVisible(!hidden);
        }
        order.push_back(w);
        // F1 on the control a help picture explains opens that help.
        if (n.explains && !layout_.Find(*n.explains)->rules.helpContext)
            helpPictureOf_[*n.explains] = c.id;
    }
    for (const auto& [id, text] : ButtonMnemonics(layout_)) {
        auto* b = qobject_cast<QPushButton*>(Control(id));
        if (!b)
            continue;
        // A button with a picture shows no text in which a letter could be underlined, so it gets
        // the mnemonic as a plain shortcut. For the others autoMnemonic_ records those whose text
        // changes here: ResolveMnemonics may choose their letter again, and ControlText takes the
        // mark out of what it returns.
        if (b->icon().isNull()) {
            if (b->text() != QString::fromStdString(text)) {
                autoMnemonic_.insert(b);
            }
            b->setText(QString::fromStdString(text));
        } else {
            b->setShortcut(QKeySequence::mnemonic(QString::fromStdString(text)));
        }
    }
    // Moving into a frame changes the focus chain: the layout's order again.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// All radios and check boxes share one style object, made when the first of them needs it and
// owned by the dialog. Without a rescale they keep the application's style.
void AdaptiveDialog::ScaleIndicator(QWidget* button) {
    if (!adaptation_.Rescales())
        return;
    if (!indicatorStyle_)
        indicatorStyle_ = new ScaledIndicatorStyle(adaptation_.targetY, adaptation_.designY, this);
    button->setStyle(indicatorStyle_);
}

// Makes the widget for a control's kind as a direct child of the dialog; Build sets its geometry,
// and Announce may move it into a frame. The handlers capture the control's id and not its layout
// entry, so each event looks up the rules afresh and sees what SetExtension, SetRange or
// ExcludeCharacters has changed since.
QWidget* AdaptiveDialog::CreateControl(const ControlLayout& c) {
    const QString text = QString::fromStdString(c.text);
    const int id = c.id;
    switch (c.kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton: {
            auto* b = new QPushButton(this);
            // Push buttons in a QDialog are auto-default unless told otherwise, and then the
            // focused one takes over the role of default button. Switching that off leaves the
            // role to control 1 alone; keyPressEvent handles Enter on a focused button instead.
            b->setAutoDefault(false);
            b->setDefault(id == 1);
            const std::string& pictureName =
                !c.rules.bitmap.empty() ? c.rules.bitmap : c.rules.icon;
            // The bitmap goes before the icon. If the picture can not be loaded, the button shows
            // its text, so it never stands there blank for want of a picture.
            const QPixmap picture = LoadPicture(QString::fromStdString(pictureName));
            if (!picture.isNull()) {
                b->setIcon(QIcon(picture));
                const DesignRect r = AdaptControlRect(c, Environment().variant, adaptation_);
                // Leaves 3 pixels on each side: a button of 40 x 30 gets an icon of 34 x 24. The
                // lower bound of 8 keeps the size positive on very small buttons.
                b->setIconSize(QSize(std::max(8, r.width - 6), std::max(8, r.height - 6)));
                b->setShortcut(QKeySequence::mnemonic(text));
                // The status-line text says what the picture does; else its label.
                b->setToolTip(!c.rules.statusLine.empty()
                                  ? QString::fromStdString(c.rules.statusLine)
                                  : QString(text).remove('&'));
            } else {
                b->setText(text);
            }
            connect(b, &QPushButton::clicked, this, [this, id] { OnClicked(id); });
            return b;
        }
        case ControlKind::TextField:
        case ControlKind::RealField:
        case ControlKind::IntegerField: {
            auto* e = new FieldEdit(this, [this, id](char32_t ch, bool show) {
                // Called for each character, once with show set while a key is handled and again
                // without it by the validator. The message box takes the focus, so it is given
                // back to the field afterwards.
                const auto refusal = RefusedCharacter(Rules(id), TypeOf(id), ch);
                if (refusal && show) {
                    ShowMessage(this, QString::fromStdString(refusal->text),
                                QString::fromStdString(refusal->caption), Buttons::Ok,
                                Icon::Exclamation);
                    if (QWidget* w = Control(id))
                        w->setFocus(Qt::OtherFocusReason);
                }
                return refusal.has_value();
            });
            if (c.rules.limit)
                e->setMaxLength(*c.rules.limit);
            e->setReadOnly(c.rules.readOnly);
            // A field the user cannot change is no stop of the Tab key.
            if (c.rules.readOnly)
                e->setFocusPolicy(Qt::ClickFocus);
            if (c.kind != ControlKind::TextField)
                e->setAlignment(Qt::AlignRight);
            // textEdited is emitted for the user's changes only, so SetControlText does not lead
            // to OnEdited for these fields.
            connect(e, &QLineEdit::textEdited, this, [this, id] { OnEdited(id); });
            return e;
        }
        case ControlKind::MultiLineText: {
            auto* e = new QPlainTextEdit(this);
            e->setReadOnly(c.rules.readOnly);
            if (c.rules.readOnly)
                e->setFocusPolicy(Qt::ClickFocus);
            // QPlainTextEdit has no signal for the user's edits alone, so here a text set by
            // SetControlText reaches OnEdited as well.
            connect(e, &QPlainTextEdit::textChanged, this, [this, id] { OnEdited(id); });
            return e;
        }
        case ControlKind::Radio: {
            auto* r = new QRadioButton(text, this);
            ScaleIndicator(r);
            // A reference into the map, so that a group made here is stored under its number at
            // once. The radios of one number exclude each other through this group and not through
            // a common parent, which would fail for radios that Announce puts into different
            // frames.
            QButtonGroup*& group = radioGroups_[c.radioGroup];
            if (!group) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(r, id);
            // Tab enters a group at its checked radio.
            connect(r, &QRadioButton::toggled, this, [g = group, r](bool on) {
                // The radio that goes off needs no handling of its own: the one that goes on sets
                // the focus policy of the whole group. The rest keep ClickFocus, so the mouse
                // still reaches them while Tab passes them by.
                if (!on)
                    return;
                for (QAbstractButton* b : g->buttons())
                    b->setFocusPolicy(b == r ? Qt::StrongFocus : Qt::ClickFocus);
            });
            // clicked comes from the user or from click(), not from setChecked, so showing a bound
            // value does not run the click handlers. The same holds for the check box below.
            connect(r, &QRadioButton::clicked, this, [this, id] { OnClicked(id); });
            return r;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(text, this);
            ScaleIndicator(b);
            connect(b, &QCheckBox::clicked, this, [this, id] { OnClicked(id); });
            return b;
        }
        case ControlKind::List:
            return new QListWidget(this);
        case ControlKind::ComboBox:
            return new QComboBox(this);
        case ControlKind::Grid: {
            std::string error;
            // A configuration that can not be loaded is only logged, and the control becomes a
            // DataTable without configuration. BindMatrix then reports each column that this table
            // does not have. A configuration with model set gives a ModelGrid, which callers reach
            // through ModelGridOf.
            const auto config = LoadGridConfig(c.text, error);
            if (!config)
                qWarning("dialog %d, grid %d: %s", dialogId_, id, error.c_str());
            if (config && config->model) {
                auto* grid = new ModelGrid(this);
                grid->Configure(*config, adaptation_);
                return grid;
            }
            auto* grid = new DataTable(this);
            if (config)
                grid->Configure(*config, adaptation_);
            return grid;
        }
        case ControlKind::Frame:
            return new QGroupBox(text, this);
        case ControlKind::StaticText:
        case ControlKind::Picture: {
            // Static texts use the same class as pictures, so that OnClick can make either kind
            // clickable later. One with a help context is made clickable below, at once, since
            // OnClicked opens its help without any handler.
            auto* label = new ClickablePicture(this, [this, id] { OnClicked(id); });
            const std::string& name = !c.rules.bitmap.empty() ? c.rules.bitmap : c.rules.icon;
            const QPixmap picture = LoadPicture(QString::fromStdString(name));
            // A picture that can not be loaded falls to the other branch, where its text is shown
            // centred in a box and so still marks the place.
            if (c.kind == ControlKind::Picture && !picture.isNull()) {
                label->setPixmap(picture);
                label->setScaledContents(true);
                label->setToolTip(text);
            } else {
                label->setText(text);
                label->setWordWrap(true);
                label->setTextFormat(Qt::PlainText);
                if (c.kind == ControlKind::Picture) {
                    label->setAlignment(Qt::AlignCenter);
                    label->setFrameShape(QFrame::Box);
                } else if (std::find(c.rules.appearance.begin(), c.rules.appearance.end(),
                                     "CENTER") != c.rules.appearance.end()) {
                    label->setAlignment(Qt::AlignCenter);
                }
            }
            if (c.rules.helpContext) {
                label->setCursor(Qt::WhatsThisCursor);
                label->SetClickable();
            }
            return label;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, this);
            if (c.rules.range) {
                bar->setRange(static_cast<int>(c.rules.range->low),
                              static_cast<int>(c.rules.range->high));
            }
            bar->setSingleStep(1);
            bar->setPageStep(1);
            // Only the user's moves notify: SetScrollPosition does not.
            connect(bar, &QScrollBar::valueChanged, this, [this, id] {
                if (!settingScroll_)
                    OnEdited(id);
            });
            return bar;
        }
        case ControlKind::Area: {
            auto* frame = new QFrame(this);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            return frame;
        }
    }
    // Reached by a kind that no case covers. The plain widget keeps the result non-null, as Build
    // uses it without a test.
    return new QWidget(this);
}

// Null for an unknown id. qobject_cast passes null on, so reading the text of such a control gives
// an empty string and setting it does nothing.
QWidget* AdaptiveDialog::Control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

DataTable* AdaptiveDialog::Grid(int id) const {
    return ControlAs<DataTable>(id);
}

ModelGrid* AdaptiveDialog::ModelGridOf(int id) const {
    return ControlAs<ModelGrid>(id);
}

QString AdaptiveDialog::ControlText(int id) const {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // The text as the layout or the dialog gave it, without a mnemonic the layer chose.
        const ControlLayout* c = layout_.Find(id);
        const QString layoutText = c ? QString::fromStdString(c->text) : QString();
        // A button that shows a picture has an empty text; the layout's text stands in for it.
        if (b->text().isEmpty())
            return layoutText;
        if (autoMnemonic_.contains(b)) {
            // If Announce made "&Save" out of the layout's "Save", the two agree without their
            // marks and the layout's own text is returned. If the dialog has since set "Close",
            // shown as "Clo&se", the result is "Close".
            const QString plain = QString(b->text()).remove('&');
            return plain == QString(layoutText).remove('&') ? layoutText : plain;
        }
        return b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Exchanges a picture only where one is already shown. Returns false and changes nothing if the
// picture can not be loaded, the id is unknown or the control shows text.
bool AdaptiveDialog::SetControlPicture(int id, const QString& pictureName) {
    const QPixmap picture = LoadPicture(pictureName);
    if (picture.isNull())
        return false;
    QWidget* w = Control(id);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull()) {
        b->setIcon(QIcon(picture));
        return true;
    }
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->pixmap().isNull()) {
        l->setPixmap(picture);
        return true;
    }
    return false;
}

// A button that shows a picture ignores the new text, because the text would appear beside the
// picture. On other buttons, radios and check boxes a text without "&" goes on using the old
// mnemonic letter if it contains it.
void AdaptiveDialog::SetControlText(int id, const QString& text) {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->icon().isNull())
            b->setText(WithMnemonicOf(b->text(), text));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The combo boxes made by CreateControl are not editable, so this selects the item with
        // that text and leaves the selection alone if there is none.
        c->setCurrentText(text);
    }
}

void AdaptiveDialog::EnableControl(int id, bool enabled) {
    if (QWidget* w = Control(id))
        w->setEnabled(enabled);
}

void AdaptiveDialog::ShowControl(int id, bool shown) {
    if (QWidget* w = Control(id))
        w->setVisible(shown);
}

// Several roles are set because widgets draw with different ones: a label with WindowText, a field
// with Text on Base, a button with ButtonText on Button. A label paints no background by itself,
// hence the automatic fill.
void AdaptiveDialog::PaintControl(int id, const QColor& text, const QColor& background) {
    QWidget* w = Control(id);
    if (!w)
        return;
    QPalette p = w->palette();
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// In the dialog's coordinates even for a control inside a frame, whose own geometry is relative to
// that frame. An unknown id gives an empty rectangle.
QRect AdaptiveDialog::ControlRect(int id) const {
    const QWidget* w = Control(id);
    return w ? QRect(w->mapTo(this, QPoint(0, 0)), w->size()) : QRect();
}

// The rectangle is in the dialog's coordinates, so the widget must be a direct child of the dialog
// to land on the control it replaces.
void AdaptiveDialog::PlaceOver(int id, QWidget& widget) {
    widget.setGeometry(ControlRect(id));
    ShowControl(id, false);
}

bool AdaptiveDialog::IsChecked(int id) const {
    const auto* b = ControlAs<QAbstractButton>(id);
    return b && b->isChecked();
}

// Returns the position within ids, not a control id, and -1 if none of them is checked: with ids
// 101, 102, 103 and 102 checked, the result is 1.
int AdaptiveDialog::CheckedRadio(const std::vector<int>& ids) const {
    for (std::size_t k = 0; k < ids.size(); ++k) {
        if (IsChecked(ids[k]))
            return static_cast<int>(k);
    }
    return -1;
}

void AdaptiveDialog::SetChecked(int id, bool checked) {
    if (auto* b = ControlAs<QAbstractButton>(id))
        b->setChecked(checked);
}

ControlLayout* AdaptiveDialog::MutableLayout(int id) {
    for (ControlLayout& c : layout_.controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

const FieldRules& AdaptiveDialog::Rules(int id) const {
    const ControlLayout* c = layout_.Find(id);
    return c ? c->rules : NoRules();
}

std::string AdaptiveDialog::Extension(int id) const {
    const ControlLayout* c = layout_.Find(id);
    return c ? c->extension : std::string();
}

// The extension is parsed before anything is stored, so a faulty one returns false and leaves the
// old text and rules in force. An unknown id returns false as well.
bool AdaptiveDialog::SetExtension(int id, const std::string& extension) {
    ControlLayout* c = MutableLayout(id);
    if (!c)
        return false;
    FieldRulesParse parse = ParseFieldRules(extension);
    if (!parse.error.empty())
        return false;
    c->extension = extension;
    c->rules = std::move(parse.rules);
    // A new extension without a limit must lift an earlier one, so the field goes back to 32767,
    // QLineEdit's own default length.
    if (auto* e = ControlAs<QLineEdit>(id))
        e->setMaxLength(c->rules.limit ? *c->rules.limit : 32767);
    return true;
}

void AdaptiveDialog::SetRange(int id, double low, double high) {
    if (ControlLayout* c = MutableLayout(id))
        c->rules.range = NumberRange{low, high};
}

void AdaptiveDialog::SetRange(int id, NumberRange range, RefusalMessage message) {
    if (ControlLayout* c = MutableLayout(id))
        c->rules = WithRange(std::move(c->rules), TypeOf(id), range, std::move(message));
}

// Adds to the characters excluded so far. It works from the next key on, because the field's
// filter asks for the rules at each character.
void AdaptiveDialog::ExcludeCharacters(int id, const std::string& characters) {
    if (ControlLayout* c = MutableLayout(id))
        c->rules.excluded += characters;
}

int AdaptiveDialog::ScrollPosition(int id) const {
    const auto* bar = ControlAs<QScrollBar>(id);
    return bar ? bar->value() : 0;
}

void AdaptiveDialog::SetScrollPosition(int id, int position) {
    if (auto* bar = ControlAs<QScrollBar>(id)) {
        // setValue emits valueChanged before it returns, so the flag has to be set only around
        // this call. The signal itself is not blocked, and other receivers still get it.
        settingScroll_ = true;
        bar->setValue(position);
        settingScroll_ = false;
    }
}

// Clearing the control drops its selection, and a combo box that is filled again selects its first
// item by itself. A caller that wants a certain row must select it afterwards, as ShowItems does.
void AdaptiveDialog::SetItems(int id, const QStringList& items) {
    if (auto* list = ControlAs<QListWidget>(id)) {
        list->clear();
        list->addItems(items);
    } else if (auto* combo = ControlAs<QComboBox>(id)) {
        combo->clear();
        combo->addItems(items);
    }
}

int AdaptiveDialog::SelectedIndex(int id) const {
    if (const auto* list = ControlAs<QListWidget>(id))
        return list->currentRow();
    if (const auto* combo = ControlAs<QComboBox>(id))
        return combo->currentIndex();
    return -1;
}

void AdaptiveDialog::SelectIndex(int id, int index) {
    if (auto* list = ControlAs<QListWidget>(id)) {
        list->setCurrentRow(index);
    } else if (auto* combo = ControlAs<QComboBox>(id)) {
        combo->setCurrentIndex(index);
    }
}

// Refills and selects with the control's signals blocked, so handlers set by OnSelected do not run
// for the steps in between. The row is limited to the last one: with 3 items a select of 5 becomes
// 2. An empty list gets -1, no selection.
void AdaptiveDialog::ShowItems(int id, const QStringList& items, int select) {
    QWidget* control = Control(id);
    const QSignalBlocker quiet(control);
    SetItems(id, items);
    SelectIndex(id, items.isEmpty() ? -1 : std::min(select, int(items.size()) - 1));
}

// The handler gets the row, counted from 0, or -1 when the selection is cleared. If the control is
// missing or of another kind, CheckedControl has reported it, both casts give null and nothing is
// connected.
void AdaptiveDialog::OnSelected(int id, std::function<void(int row)> handler) {
    QWidget* control =
        CheckedControl(id, {ControlKind::List, ControlKind::ComboBox}, "a selection handler");
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, std::move(handler));
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::currentIndexChanged, this, std::move(handler));
    }
}

FieldType AdaptiveDialog::TypeOf(int id) const {
    const ControlLayout* c = layout_.Find(id);
    if (c && c->kind == ControlKind::RealField)
        return FieldType::Real;
    if (c && c->kind == ControlKind::IntegerField)
        return FieldType::Integer;
    return FieldType::Text;
}

void AdaptiveDialog::WriteNumberField(int id, double value) {
    SetControlText(id, QString::fromStdString(FormatFieldNumber(Rules(id), TypeOf(id), value)));
}

// Every Bind goes through here before it stores anything. A null result means that the failure has
// been reported already, so the caller just returns.
QWidget* AdaptiveDialog::CheckedControl(int id, std::initializer_list<ControlKind> kinds,
                                        const char* what) {
    const ControlLayout* c = layout_.Find(id);
    if (!c) {
        ReportBindingFailure("dialog " + std::to_string(dialogId_) + " has no control " +
                             std::to_string(id) + " to bind " + what + " to");
        return nullptr;
    }
    for (const ControlKind kind : kinds) {
        if (c->kind == kind)
            return Control(id);
    }
    ReportBindingFailure("dialog " + std::to_string(dialogId_) + ": control " + std::to_string(id) +
                         " is a " + std::string(KindName(c->kind)) + " and can not hold " + what);
    return nullptr;
}

void AdaptiveDialog::Bind(int id, std::string& value) {
    if (!CheckedControl(id, {ControlKind::TextField, ControlKind::MultiLineText}, "a text"))
        return;
    // The three functions of a binding. The first shows the variable, the second reads the
    // control, and the third gives the state that Modified compares. The read function does not
    // assign: it returns the assignment for TransferFromControls to run later, or nullopt once it
    // has shown the refusal.
    bindings_.push_back({[this, id, &value] { SetControlText(id, QString::fromStdString(value)); },
                         [this, id, &value]() -> std::optional<std::function<void()>> {
                             const std::string text = ControlText(id).toStdString();
                             const FieldCheck check = CheckField(Rules(id), FieldType::Text, text);
                             if (!check.ok) {
                                 Refuse(id, check.refusal);
                                 return std::nullopt;
                             }
                             return [&value, t = check.text] { value = t; };
                         },
                         [this, id] { return ControlText(id); }});
}

void AdaptiveDialog::BindNumber(int id, ControlKind kind, std::function<double()> get,
                                std::function<void(double)> set) {
    // The text shown for the program value: while the field still shows it, the value
    // is kept as it is rather than parsed back from its rounded text.
    auto shown = std::make_shared<QString>();
    const FieldType type = kind == ControlKind::RealField ? FieldType::Real : FieldType::Integer;
    // shown is shared by the show and read functions, which outlive this call. If the rules show
    // 1.23456 as "1.23" and the user leaves that text alone, the read function returns an empty
    // action and the variable keeps 1.23456. Typing "1.24" stores 1.24.
    bindings_.push_back({[this, id, type, get, shown] {
                             *shown =
                                 QString::fromStdString(FormatFieldNumber(Rules(id), type, get()));
                             SetControlText(id, *shown);
                         },
                         [this, id, type, set, shown]() -> std::optional<std::function<void()>> {
                             const QString text = ControlText(id);
                             const FieldCheck check =
                                 CheckField(Rules(id), type, text.toStdString());
                             if (!check.ok) {
                                 Refuse(id, check.refusal);
                                 return std::nullopt;
                             }
                             // Compared only after the check, so a value that the program put
                             // there but the rules refuse still stops the transfer.
                             if (text == *shown)
                                 return [] {};
                             return [set, n = check.number] { set(n); };
                         },
                         [this, id] { return ControlText(id); }});
}

void AdaptiveDialog::Bind(int id, double& value) {
    if (!CheckedControl(id, {ControlKind::RealField}, "a real number"))
        return;
    BindNumber(
        id, ControlKind::RealField, [&value] { return value; }, [&value](double v) { value = v; });
}

void AdaptiveDialog::Bind(int id, std::int16_t& value) {
    QWidget* w =
        CheckedControl(id, {ControlKind::IntegerField, ControlKind::List, ControlKind::ComboBox},
                       "a 16-bit integer");
    if (!w)
        return;
    const ControlLayout& c = *layout_.Find(id);
    if (c.kind == ControlKind::IntegerField) {
        // A range of 0 to 40000 is reported here, since 40000 is above 32767 and the cast in the
        // setter could not hold it. The range is looked at once, at this moment, so it should be
        // set before the field is bound.
        if (c.rules.range && (c.rules.range->low < std::numeric_limits<std::int16_t>::min() ||
                              c.rules.range->high > std::numeric_limits<std::int16_t>::max())) {
            ReportBindingFailure("dialog " + std::to_string(dialogId_) + ": the range of field " +
                                 std::to_string(id) + " does not fit a 16-bit integer");
            return;
        }
        // The field's check keeps the value within 16 bits.
        BindNumber(
            id, ControlKind::IntegerField, [&value] { return value; },
            [&value](double v) { value = static_cast<std::int16_t>(v); });
        return;
    }
    // For a list or combo box the variable holds the selected row, counted from 0, and -1 stands
    // for no selection in both directions.
    bindings_.push_back({[this, id, &value] { SelectIndex(id, value); },
                         [this, id, &value]() -> std::optional<std::function<void()>> {
                             const int index = SelectedIndex(id);
                             return [&value, index] { value = static_cast<std::int16_t>(index); };
                         },
                         [this, id] { return QString::number(SelectedIndex(id)); }});
}

void AdaptiveDialog::Bind(int id, bool& value) {
    if (!CheckedControl(id, {ControlKind::CheckBox}, "a flag"))
        return;
    bindings_.push_back({[this, id, &value] { SetChecked(id, value); },
                         [this, id, &value]() -> std::optional<std::function<void()>> {
                             return [&value, on = IsChecked(id)] { value = on; };
                         },
                         [this, id] { return QString(IsChecked(id) ? "1" : "0"); }});
}

// The bound number is a position in ids, not a control id. An optional group may have no radio
// checked, and it needs at least one id because ShowChoice takes the first to find the button
// group.
void AdaptiveDialog::BindRadios(const std::vector<int>& ids, std::function<int()> get,
                                std::function<void(int)> set, bool optional) {
    int group = -1;
    for (const int id : ids) {
        if (!CheckedControl(id, {ControlKind::Radio}, "a choice"))
            return;
        const int g = layout_.Find(id)->radioGroup;
        // Radios of different groups do not exclude each other, so two of them could be checked at
        // once and no single position would describe that. Nothing has been stored yet when this
        // returns.
        if (group >= 0 && g != group) {
            ReportBindingFailure("dialog " + std::to_string(dialogId_) + ": radio " +
                                 std::to_string(id) + " is not in the group of radio " +
                                 std::to_string(ids.front()));
            return;
        }
        group = g;
    }
    const auto checkedIndex = [this, ids] {
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (IsChecked(ids[k]))
                return static_cast<int>(k);
        }
        return -1;
    };
    // The same OptionalGroup is held by the show function and by optionalRadios_, so a transfer
    // and a click in OnClicked work on one chosen position.
    std::shared_ptr<OptionalGroup> choice;
    if (optional) {
        choice = std::make_shared<OptionalGroup>(OptionalGroup{ids});
        for (const int id : ids)
            optionalRadios_[id] = choice;
    }
    bindings_.push_back({[this, ids, get, choice] {
                             const int k = get();
                             if (choice) {
                                 // Any value outside the list means no choice: with three radios,
                                 // both -1 and 3 give kNoChoice.
                                 choice->chosen =
                                     k >= 0 && k < static_cast<int>(ids.size()) ? k : kNoChoice;
                                 ShowChoice(*choice);
                                 return;
                             }
                             // With a position outside the list every call here is
                             // setChecked(false). An exclusive group does not let go of its
                             // checked radio that way, so a radio checked before stays checked.
                             for (std::size_t i = 0; i < ids.size(); ++i)
                                 SetChecked(ids[i], static_cast<int>(i) == k);
                         },
                         [checkedIndex, set, optional]() -> std::optional<std::function<void()>> {
                             // An optional group with nothing checked hands -1 to set, while a
                             // required one leaves the variable as it was.
                             const int k = checkedIndex();
                             if (k < 0 && !optional)
                                 return [] {};  // none checked: the value stays
                             return [set, k] { set(k); };
                         },
                         [checkedIndex] { return QString::number(checkedIndex()); }});
}

void AdaptiveDialog::ShowChoice(const OptionalGroup& choice) {
    // Exclusive only while one is checked: an exclusive group can not uncheck its radio.
    auto* first = ControlAs<QRadioButton>(choice.ids.front());
    QButtonGroup* group = first ? first->group() : nullptr;
    if (group)
        group->setExclusive(false);
    // With exclusivity off, checking one radio no longer clears the others, so each is set one way
    // or the other.
    for (std::size_t i = 0; i < choice.ids.size(); ++i)
        SetChecked(choice.ids[i], static_cast<int>(i) == choice.chosen);
    if (group)
        group->setExclusive(choice.chosen != kNoChoice);
}

// The values pointer of each column must lead to at least rows numbers that live as long as the
// binding. All columns are tested before the grid gets any new row, and one bad column drops the
// whole binding.
void AdaptiveDialog::BindMatrix(int gridId, int rows, const std::vector<MatrixColumn>& columns) {
    auto* grid = qobject_cast<DataTable*>(CheckedControl(gridId, {ControlKind::Grid}, "a matrix"));
    if (!grid)
        return;
    for (const MatrixColumn& c : columns) {
        if (c.column < 0 || c.column >= grid->ColumnCount() || !c.values) {
            ReportBindingFailure("dialog " + std::to_string(dialogId_) + ": grid " +
                                 std::to_string(gridId) + " has no column " +
                                 std::to_string(c.column) + " to bind");
            return;
        }
    }
    // Rows are added but not removed: a grid that has 5 rows for a matrix of 3 keeps them, and
    // only the first 3 are written and read.
    while (grid->RowCount() < rows)
        grid->AppendRow({});
    bindings_.push_back({[grid, rows, columns] {
                             for (const MatrixColumn& c : columns) {
                                 for (int r = 0; r < rows; ++r)
                                     grid->WriteCell(r, c.column, c.values[r]);
                             }
                         },
                         [grid, rows, columns]() -> std::optional<std::function<void()>> {
                             // A cell still being edited is committed first, so that its new text
                             // counts. If the cell does not take the text, the transfer stops
                             // there.
                             if (!grid->CommitEdit())
                                 return std::nullopt;
                             // All the columns are checked before a number is read, so the numbers
                             // collected below come from cells that were not refused.
                             for (const MatrixColumn& c : columns) {
                                 if (const auto refused = grid->RefusedCell(c.column)) {
                                     grid->Refuse(*refused);
                                     return std::nullopt;
                                 }
                             }
                             std::vector<std::vector<double>> read;
                             for (const MatrixColumn& c : columns) {
                                 std::vector<double>& column = read.emplace_back();
                                 for (int r = 0; r < rows; ++r)
                                     column.push_back(grid->CellNumber(r, c.column));
                             }
                             // The numbers are copied into the returned function, so applying them
                             // does not touch the grid again. read[k] belongs to columns[k], as
                             // both were filled in the same order.
                             return [columns, read] {
                                 for (std::size_t k = 0; k < columns.size(); ++k)
                                     std::copy(read[k].begin(), read[k].end(), columns[k].values);
                             };
                         },
                         [grid, rows, columns] {
                             QString state;
                             for (const MatrixColumn& c : columns) {
                                 // The tab after each cell keeps neighbours apart: without it "1"
                                 // and "23" would give the same state as "12" and "3", and the
                                 // change would go unnoticed.
                                 for (int r = 0; r < rows; ++r)
                                     state +=
                                         QString::fromStdString(grid->CellText(r, c.column)) + '\t';
                             }
                             return state;
                         }});
}

// ControlIds(101, 3) gives 101, 102, 103; a count of zero or less gives an empty list.
std::vector<int> ControlIds(int first, int count) {
    std::vector<int> ids;
    for (int k = 0; k < count; ++k)
        ids.push_back(first + k);
    return ids;
}

// Keeps the address of the flag, not its value. The flag must be a variable that outlives its use
// here, not a temporary, although the parameter's type would accept one.
void AdaptiveDialog::ShowWhen(std::vector<int> ids, const bool& shown) {
    shownWhen_.emplace_back(std::move(ids), &shown);
}

// Nothing watches the flags. TransferToControls calls this, and code that changes a flag in
// between must call it too.
void AdaptiveDialog::UpdateShown() {
    for (const auto& [ids, shown] : shownWhen_) {
        for (const int id : ids)
            ShowControl(id, *shown);
    }
}

void AdaptiveDialog::TransferToControls() {
    for (const Binding& b : bindings_)
        b.show();
    UpdateShown();
    // Only the first transfer takes the snapshot. If the program changes variables and shows them
    // again, the difference counts as a modification until ResetModified is called.
    if (!opened_)
        opened_ = States();
}

bool AdaptiveDialog::Refuse(int id, const RefusalMessage& message) {
    return Refuse(id, QString::fromStdString(message.text),
                  QString::fromStdString(message.caption));
}

// The message comes first and the focus is set afterwards, as the message box takes the focus
// while it is open. Selecting the text lets the next key replace the refused entry. The result is
// false in every case, so a check can end with return Refuse(...).
bool AdaptiveDialog::Refuse(int id, const QString& text, const QString& caption, Icon icon) {
    ShowMessage(this, text, caption, Buttons::Ok, icon);
    if (QWidget* w = Control(id)) {
        activateWindow();
        w->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
    return false;
}

std::optional<double> AdaptiveDialog::ReadNumberField(int id) {
    const FieldCheck check = CheckField(Rules(id), TypeOf(id), ControlText(id).toStdString());
    if (!check.ok) {
        Refuse(id, check.refusal);
        return std::nullopt;
    }
    return check.number;
}

// Applies the same check as ReadNumberField but shows no message and leaves the focus alone, so it
// suits code that runs while the user is still typing.
std::optional<double> AdaptiveDialog::FieldValue(int id) const {
    const FieldCheck check = CheckField(Rules(id), TypeOf(id), ControlText(id).toStdString());
    return check.ok ? std::optional<double>(check.number) : std::nullopt;
}

bool AdaptiveDialog::TransferFromControls() {
    std::vector<std::function<void()>> apply;
    for (const Binding& b : bindings_) {
        auto read = b.read();
        // Leaving here throws away the assignments collected so far. If the third of five bindings
        // refuses, none of the five variables has changed, and the last two are not read, so the
        // user gets one message at a time.
        if (!read)
            return false;
        apply.push_back(std::move(*read));
    }
    for (const auto& a : apply)
        a();
    return true;
}

// The states follow the order of the bindings. All binding should be done before the first
// TransferToControls: a binding added later makes this list longer than the snapshot, and lists of
// unequal length count as modified.
std::vector<QString> AdaptiveDialog::States() const {
    std::vector<QString> states;
    for (const Binding& b : bindings_)
        states.push_back(b.state());
    return states;
}

// Before the first TransferToControls there is no snapshot, and only the mark counts.
bool AdaptiveDialog::Modified() const {
    return markedModified_ || (opened_ && States() != *opened_);
}

void AdaptiveDialog::ResetModified() {
    markedModified_ = false;
    opened_ = States();
}

void AdaptiveDialog::SetConfirmation(Confirmation confirmation) {
    confirmation_ = std::move(confirmation);
}

void AdaptiveDialog::SetConfirmation(const QString& text, const QString& caption, Icon icon) {
    // With the last two members left empty, CanClose lets Modified() decide whether there is
    // anything to save.
    SetConfirmation({text, caption, icon, {}, {}});
}

bool AdaptiveDialog::SaveAsNew(NameDialog& name, const std::function<void()>& saved) {
    // The fields are transferred and checked before the name is asked for, so the user is not
    // asked to name data that is then refused. If the name dialog is cancelled, the variables
    // already hold the fields' values, but saved is not called and the dialog still counts as
    // changed as before.
    if (!TransferFromControls() || !Check())
        return false;
    if (name.Run() != kResultOk || !name.Created())
        return false;
    saved();
    ResetModified();
    return true;
}

// Check runs when the variables already hold what the fields show. If it returns false, they keep
// those values and Commit does not run.
bool AdaptiveDialog::SaveChanges() {
    if (!TransferFromControls() || !Check())
        return false;
    Commit();
    return true;
}

void AdaptiveDialog::CloseConfirmed(int result) {
    if (CanClose())
        CloseWith(result);
}

void AdaptiveDialog::OnClick(int id, std::function<void()> handler) {
    if (!layout_.Find(id)) {
        ReportBindingFailure("dialog " + std::to_string(dialogId_) + " has no control " +
                             std::to_string(id) + " to click");
        return;
    }
    // A second handler for the same control replaces the first. A handler for control 1 or 2 takes
    // the place of what OnClicked would do for it otherwise, saving or closing.
    clickHandlers_[id] = std::move(handler);
    if (auto* picture = dynamic_cast<ClickablePicture*>(Control(id)))
        picture->SetClickable();
}

void AdaptiveDialog::OnClickRun(int id, int dialogId) {
    OnClick(id, [this, dialogId] {
        // The dialog can live on the stack because Run returns only after it is closed. The id is
        // captured by value, as the handler runs long after this call.
        AdaptiveDialog shown(dialogId, this);
        shown.Run();
    });
}

void AdaptiveDialog::BecomeMainWindow() {
    // Changing the window flags hides a widget that is already visible, so this belongs before the
    // dialog is shown.
    setWindowFlags(Qt::Window);
    setModal(false);
    setWindowIcon(QIcon(LoadPicture("logo")));
}

int AdaptiveDialog::Run() {
    const int result = exec();
    return result == kResultOk ? kResultOk : kResultCancel;
}

// Closes without a question. Callers that want the user asked about changes first use
// CloseConfirmed, or reject(), which both go through CanClose.
void AdaptiveDialog::CloseWith(int result) {
    done(result);
}

void AdaptiveDialog::OpenHelp(int context) {
    ShowHelp(this, QString::fromStdString(Environment().helpFile), context);
}

void AdaptiveDialog::OpenHelpAt(int context) {
    // A control of the dialog with this context may name the help file it lies in.
    for (const ControlLayout& c : layout_.controls) {
        if (c.rules.helpContext == context && !c.rules.helpFile.empty()) {
            ShowHelp(this, QString::fromStdString(c.rules.helpFile), context);
            return;
        }
    }
    OpenHelp(context);
}

// Control 998 goes first, then the first button in layout order that has a help context. 0 means
// none, and keyPressEvent then opens nothing.
int AdaptiveDialog::HelpContext() const {
    if (const auto context = Rules(998).helpContext)
        return *context;
    for (const ControlLayout& c : layout_.controls) {
        const bool button = c.kind == ControlKind::Button || c.kind == ControlKind::PictureButton;
        if (button && c.rules.helpContext)
            return *c.rules.helpContext;
    }
    return 0;
}

// The order is fixed: an optional radio settles its choice first, then Clicked is emitted, so
// receivers see the final state. A help context comes next and ends the click, so a handler for
// such a control does not run. Last come the handler set by OnClick or, without one, the standard
// work of controls 1 and 2.
void AdaptiveDialog::OnClicked(int id) {
    if (const auto it = optionalRadios_.find(id); it != optionalRadios_.end()) {
        OptionalGroup& choice = *it->second;
        const auto at = std::find(choice.ids.begin(), choice.ids.end(), id);
        // Qt has already changed the radio by now, so its checked state can not tell whether it
        // was on before the click. The chosen position can, and ShowChoice then sets the radios to
        // the new one.
        choice.chosen = ChoiceAfterClick(choice.chosen, static_cast<int>(at - choice.ids.begin()));
        ShowChoice(choice);
    }
    emit Clicked(id);
    if (const auto context = Rules(id).helpContext) {
        if (const std::string& file = Rules(id).helpFile; !file.empty()) {
            ShowHelp(this, QString::fromStdString(file), *context);
        } else {
            OpenHelp(*context);
        }
        return;
    }
    if (const auto it = clickHandlers_.find(id); it != clickHandlers_.end()) {
        it->second();
    } else if (id == 1) {
        OnOk();
    } else if (id == 2) {
        CloseWith(kResultCancel);
    }
}

// Does nothing in this class. Fields, multi-line texts and scroll bars call it with their id after
// a change.
void AdaptiveDialog::OnEdited(int) {}

bool AdaptiveDialog::CanClose() {
    const Confirmation& c = confirmation_;
    // Without a confirmation text the dialog closes unasked, whatever has been changed.
    if (c.text.isEmpty())
        return true;
    const auto ask = [this, &c] {
        switch (ShowMessage(this, c.text, c.caption, Buttons::YesNoCancel, c.icon)) {
            case Answer::Yes:
                return CloseAnswer::Save;
            case Answer::No:
                return CloseAnswer::Discard;
            // Cancel, or any answer other than Yes and No, keeps the dialog open.
            default:
                return CloseAnswer::Stay;
        }
    };
    // An unsaved function given with the confirmation replaces Modified() as the test for changes.
    // The question and the saving are handed over as functions, so nothing is asked or saved just
    // by making this call.
    return ConfirmClose(
        c.unsaved ? c.unsaved() : Modified(), ask, [this] { return SaveChanges(); }, c.discard);
}

// Closes only after a successful save; a refused field or a failed Check leaves the dialog open.
void AdaptiveDialog::OnOk() {
    if (SaveChanges())
        CloseWith(kResultOk);
}

void AdaptiveDialog::ResolveMnemonics() {
    // A dialog placed inside this one brings its own mnemonics: a letter this one chose
    // and another button of the window has is chosen again.
    QSet<QString> used;
    QList<QPushButton*> own;
    // Sorts the buttons into two sets. own has those whose letter Announce chose, which may
    // change. used has the shortcuts of all the others, which stay: letters marked in the layout,
    // picture buttons and the buttons of dialogs placed inside this one. The cast is valid because
    // only push buttons enter autoMnemonic_.
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        const QString key = b->shortcut().toString();
        bool mine = false;
        for (const auto& [id, c] : controls_)
            mine = mine || c == b;
        if (mine && autoMnemonic_.contains(b)) {
            own << static_cast<QPushButton*>(b);
        } else if (!key.isEmpty()) {
            used.insert(key);
        }
    }
    for (QPushButton* b : own) {
        const QString key = b->shortcut().toString();
        // A letter nobody else has stays, and is reserved against the buttons that follow.
        if (!used.contains(key)) {
            used.insert(key);
            continue;
        }
        QString plain = b->text().remove('&');
        for (qsizetype i = 0; i < plain.size(); ++i) {
            // The candidate is built by the same Qt function that makes the buttons' shortcuts, so
            // both have the same form and compare correctly. If "&Print" meets another button with
            // Alt+P, the P is passed over and the result is "P&rint". If no letter is free, the
            // text stays as it was.
            const QString candidate = QKeySequence::mnemonic("&" + QString(plain[i])).toString();
            if (plain[i].isLetterOrNumber() && !used.contains(candidate)) {
                plain.insert(i, '&');
                b->setText(plain);
                used.insert(b->shortcut().toString());
                break;
            }
        }
    }
}

void AdaptiveDialog::showEvent(QShowEvent* event) {
    // Views a dialog put in place of a frame or an area are named by it, else by the
    // dialog's title (a second one of a name numbered).
    ResolveMnemonics();
    for (const int id : namedByCaption_) {
        // Only an empty name is filled in, so a name the dialog gave the control itself is kept,
        // and showing the dialog again changes nothing.
        if (Control(id)->accessibleName().isEmpty())
            Control(id)->setAccessibleName(windowTitle());
    }
    QStringList viewNames;
    for (QWidget* w : findChildren<QWidget*>()) {
        // Leaves out widgets that Tab does not reach, those that have a name, and those in another
        // window: findChildren also returns the contents of dialogs opened with this one as
        // parent.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->accessibleName().isEmpty() ||
            !w->parentWidget() || qobject_cast<AdaptiveDialog*>(w->window()) != this)
            continue;
        bool control = false;
        // Parts inside a layout control, such as the inner widgets of a grid, are left to that
        // control. Group boxes are the exception, because a view placed in a frame is just what
        // needs a name here.
        for (const auto& [id, c] : controls_)
            control = control || (c->isAncestorOf(w) && !qobject_cast<QGroupBox*>(c));
        if (control)
            continue;
        const QPoint centre = w->mapTo(this, w->rect().center());
        QString name = windowTitle();
        int smallest = std::numeric_limits<int>::max();
        for (const ControlLayout& c : layout_.controls) {
            const QRect r = ControlRect(c.id);
            const bool holder = c.kind == ControlKind::Frame || c.kind == ControlKind::Area;
            // The smallest frame or area around the widget's centre wins, so of two nested frames
            // the inner one gives the name. Frames without a readable text are passed over, and
            // with none left the window title stays.
            if (holder && r.contains(centre) && r.width() * r.height() < smallest &&
                !SpokenText(c.text).empty()) {
                smallest = r.width() * r.height();
                name = QString::fromStdString(SpokenText(c.text));
            }
        }
        // Counts the equal names given so far: the first view in a frame "Results" is called
        // "Results", the second "Results 2".
        const int same = static_cast<int>(std::count(viewNames.begin(), viewNames.end(), name));
        viewNames.push_back(name);
        w->setAccessibleName(same == 0 ? name : QString("%1 %2").arg(name).arg(same + 1));
    }
    QDialog::showEvent(event);
}

// Escape and the window's close button arrive here through QDialog. CloseWith ends in done(),
// which does not call reject() again, so the question is asked once.
void AdaptiveDialog::reject() {
    if (CanClose())
        CloseWith(kResultCancel);
}

void AdaptiveDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        for (const auto& [id, picture] : helpPictureOf_) {
            const QWidget* w = Control(id);
            // The focus may be in an inner widget of the control, such as the editor of a grid
            // cell, so its ancestors count too. The help is opened by treating the help picture as
            // clicked.
            if (w && (w == focusWidget() || w->isAncestorOf(focusWidget()))) {
                OnClicked(picture);
                return;
            }
        }
        if (const int context = HelpContext()) {
            OpenHelpAt(context);
            return;
        }
    }
    // Enter presses the button that has the focus. As the buttons are not auto-default, QDialog
    // would otherwise press the default button, control 1, while the user is on another one. The
    // keypad modifier is masked out because the Enter key of the number pad carries it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (enter && button && button->isEnabled() && isAncestorOf(button) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace ui
