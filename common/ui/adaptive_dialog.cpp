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
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/resources.h"

namespace ui {

namespace {

// A static picture or text that reports clicks.
class ClickableLabel : public QLabel {
  public:
    ClickableLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
        QLabel::mouseReleaseEvent(event);
    }

  private:
    std::function<void()> onClick_;
};

const FieldRules& NoRules() {
    static const FieldRules rules;
    return rules;
}

}  // namespace

AdaptiveDialog::AdaptiveDialog(int dialogId, QWidget* parent)
    : QDialog(parent), dialogId_(dialogId) {
    setObjectName(QString("dialog_%1").arg(dialogId));
    if (auto layout = LoadDialogLayout(dialogId, layoutError_)) {
        layout_ = std::move(*layout);
        layoutError_.clear();
    } else {
        layout_.id = dialogId;
        layout_.width = 200;
        layout_.height = 100;
        qWarning("%s", layoutError_.c_str());
    }
    Build();
}

AdaptiveDialog::~AdaptiveDialog() = default;

void AdaptiveDialog::Build() {
    const DialogEnvironment& env = Environment();
    adaptation_ = ComputeAdaptation(env.adapt, env.variant, CurrentScreenMetrics());
    QFont font(QString::fromStdString(adaptation_.fontFamily));
    font.setPointSize(std::max(1, adaptation_.fontSize));
    setFont(font);
    setWindowTitle(QString::fromStdString(layout_.caption));
    setFixedSize(AdaptDialogWidth(layout_.width, adaptation_),
                 AdaptDialogHeight(layout_.height, adaptation_));

    std::vector<QWidget*> background;
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = CreateControl(c);
        w->setObjectName(QString("control_%1").arg(c.id));
        const DesignRect r = AdaptControlRect(c, env.variant, adaptation_);
        int height = r.height;
        if (c.kind == ControlKind::ComboBox) {
            auto* combo = static_cast<QComboBox*>(w);
            height = std::min(r.height, combo->sizeHint().height());
            combo->setMaxVisibleItems(std::max(1, r.height / std::max(1, height) - 1));
        }
        w->setGeometry(r.x, r.y, r.width, height);
        if (!c.rules.statusLine.empty())
            w->setStatusTip(QString::fromStdString(c.rules.statusLine));
        if (c.kind == ControlKind::Frame || c.kind == ControlKind::Area)
            background.push_back(w);
        controls_[c.id] = w;
    }
    for (QWidget* w : background)
        w->lower();
}

QWidget* AdaptiveDialog::CreateControl(const ControlLayout& c) {
    const QString text = QString::fromStdString(c.text);
    const int id = c.id;
    switch (c.kind) {
        case ControlKind::Button:
        case ControlKind::PictureButton: {
            auto* b = new QPushButton(this);
            b->setAutoDefault(false);
            b->setDefault(id == 1);
            const std::string& pictureName =
                !c.rules.bitmap.empty() ? c.rules.bitmap : c.rules.icon;
            const QPixmap picture = LoadPicture(QString::fromStdString(pictureName));
            if (!picture.isNull()) {
                b->setIcon(QIcon(picture));
                const DesignRect r = AdaptControlRect(c, Environment().variant, adaptation_);
                b->setIconSize(QSize(std::max(8, r.width - 6), std::max(8, r.height - 6)));
                b->setShortcut(QKeySequence::mnemonic(text));
                // The status-line text says what the picture does; else its label.
                b->setToolTip(!c.rules.statusLine.empty()
                                  ? QString::fromStdString(c.rules.statusLine)
                                  : QString(text).remove('&'));
                b->setAccessibleName(text);
            } else {
                b->setText(text);
            }
            connect(b, &QPushButton::clicked, this, [this, id] { OnClicked(id); });
            return b;
        }
        case ControlKind::TextField:
        case ControlKind::RealField:
        case ControlKind::IntegerField: {
            auto* e = new QLineEdit(this);
            if (c.rules.limit)
                e->setMaxLength(*c.rules.limit);
            e->setReadOnly(c.rules.readOnly);
            // A field the user cannot change is no stop of the Tab key.
            if (c.rules.readOnly)
                e->setFocusPolicy(Qt::ClickFocus);
            if (c.kind != ControlKind::TextField)
                e->setAlignment(Qt::AlignRight);
            connect(e, &QLineEdit::textEdited, this, [this, id] { OnEdited(id); });
            return e;
        }
        case ControlKind::MultiLineText: {
            auto* e = new QPlainTextEdit(this);
            e->setReadOnly(c.rules.readOnly);
            connect(e, &QPlainTextEdit::textChanged, this, [this, id] { OnEdited(id); });
            return e;
        }
        case ControlKind::Radio: {
            auto* r = new QRadioButton(text, this);
            QButtonGroup*& group = radioGroups_[c.radioGroup];
            if (!group) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(r, id);
            // Tab enters a group at its checked radio.
            connect(r, &QRadioButton::toggled, this, [g = group, r](bool on) {
                if (!on)
                    return;
                for (QAbstractButton* b : g->buttons())
                    b->setFocusPolicy(b == r ? Qt::StrongFocus : Qt::ClickFocus);
            });
            connect(r, &QRadioButton::clicked, this, [this, id] { OnClicked(id); });
            return r;
        }
        case ControlKind::CheckBox: {
            auto* b = new QCheckBox(text, this);
            connect(b, &QCheckBox::clicked, this, [this, id] { OnClicked(id); });
            return b;
        }
        case ControlKind::List:
            return new QListWidget(this);
        case ControlKind::ComboBox:
            return new QComboBox(this);
        case ControlKind::Grid: {
            auto* grid = new DataTable(this);
            std::string error;
            if (const auto config = LoadGridConfig(c.text, error)) {
                grid->Configure(*config, adaptation_);
            } else {
                qWarning("dialog %d, grid %d: %s", dialogId_, id, error.c_str());
            }
            return grid;
        }
        case ControlKind::Frame:
            return new QGroupBox(text, this);
        case ControlKind::StaticText:
        case ControlKind::Picture: {
            auto* label = new ClickableLabel(this, [this, id] { OnClicked(id); });
            const std::string& name = !c.rules.bitmap.empty() ? c.rules.bitmap : c.rules.icon;
            const QPixmap picture = LoadPicture(QString::fromStdString(name));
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
                }
            }
            if (c.rules.helpContext)
                label->setCursor(Qt::WhatsThisCursor);
            return label;
        }
        case ControlKind::Area: {
            auto* frame = new QFrame(this);
            frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            return frame;
        }
    }
    return new QWidget(this);
}

QWidget* AdaptiveDialog::Control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

DataTable* AdaptiveDialog::Grid(int id) const {
    return ControlAs<DataTable>(id);
}

QString AdaptiveDialog::ControlText(int id) const {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        return b->text().isEmpty() ? b->accessibleName() : b->text();
    }
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

void AdaptiveDialog::SetControlText(int id, const QString& text) {
    QWidget* w = Control(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->icon().isNull())
            b->setText(text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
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

QRect AdaptiveDialog::ControlRect(int id) const {
    const QWidget* w = Control(id);
    return w ? w->geometry() : QRect();
}

bool AdaptiveDialog::IsChecked(int id) const {
    const auto* b = ControlAs<QAbstractButton>(id);
    return b && b->isChecked();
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

bool AdaptiveDialog::SetExtension(int id, const std::string& extension) {
    ControlLayout* c = MutableLayout(id);
    if (!c)
        return false;
    FieldRulesParse parse = ParseFieldRules(extension);
    if (!parse.error.empty())
        return false;
    c->extension = extension;
    c->rules = std::move(parse.rules);
    if (auto* e = ControlAs<QLineEdit>(id))
        e->setMaxLength(c->rules.limit ? *c->rules.limit : 32767);
    return true;
}

void AdaptiveDialog::SetRange(int id, double low, double high) {
    if (ControlLayout* c = MutableLayout(id))
        c->rules.range = NumberRange{low, high};
}

void AdaptiveDialog::BindText(int id, std::string& value) {
    fields_.push_back({id, &value});
}
void AdaptiveDialog::BindReal(int id, double& value) {
    fields_.push_back({id, &value});
}
void AdaptiveDialog::BindInteger(int id, std::int16_t& value) {
    fields_.push_back({id, &value});
}
void AdaptiveDialog::BindCheck(int id, bool& value) {
    fields_.push_back({id, &value});
}
void AdaptiveDialog::BindIndex(int id, std::int16_t& index) {
    fields_.push_back({id, &index, true});
}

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

void AdaptiveDialog::BindRadioGroup(const std::vector<int>& ids, std::int16_t& checkedId) {
    radios_.push_back({ids, &checkedId});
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

void AdaptiveDialog::TransferToControls() {
    for (const FieldBinding& f : fields_) {
        if (f.index) {
            SelectIndex(f.id, *std::get<std::int16_t*>(f.target));
        } else if (auto* const* s = std::get_if<std::string*>(&f.target)) {
            SetControlText(f.id, QString::fromStdString(**s));
        } else if (auto* const* d = std::get_if<double*>(&f.target)) {
            WriteNumberField(f.id, **d);
        } else if (auto* const* i = std::get_if<std::int16_t*>(&f.target)) {
            WriteNumberField(f.id, **i);
        } else if (auto* const* b = std::get_if<bool*>(&f.target)) {
            SetChecked(f.id, **b);
        }
    }
    for (const RadioBinding& r : radios_) {
        for (const int id : r.ids)
            SetChecked(id, id == *r.target);
    }
}

bool AdaptiveDialog::Refuse(int id, const RefusalMessage& message) {
    ShowMessage(this, QString::fromStdString(message.text), QString::fromStdString(message.caption),
                Buttons::Ok, Icon::Exclamation);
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

bool AdaptiveDialog::TransferFromControls() {
    std::vector<FieldCheck> checks;
    for (const FieldBinding& f : fields_) {
        if (f.index || std::holds_alternative<bool*>(f.target)) {
            checks.emplace_back();
            continue;
        }
        FieldCheck check = CheckField(Rules(f.id), TypeOf(f.id), ControlText(f.id).toStdString());
        if (!check.ok)
            return Refuse(f.id, check.refusal);
        checks.push_back(std::move(check));
    }
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        const FieldBinding& f = fields_[k];
        if (f.index) {
            *std::get<std::int16_t*>(f.target) = static_cast<std::int16_t>(SelectedIndex(f.id));
        } else if (auto* const* s = std::get_if<std::string*>(&f.target)) {
            **s = checks[k].text;
        } else if (auto* const* d = std::get_if<double*>(&f.target)) {
            **d = checks[k].number;
        } else if (auto* const* i = std::get_if<std::int16_t*>(&f.target)) {
            **i = static_cast<std::int16_t>(checks[k].number);
        } else if (auto* const* b = std::get_if<bool*>(&f.target)) {
            **b = IsChecked(f.id);
        }
    }
    for (const RadioBinding& r : radios_) {
        for (const int id : r.ids) {
            if (IsChecked(id))
                *r.target = static_cast<std::int16_t>(id);
        }
    }
    return true;
}

int AdaptiveDialog::Run() {
    const int result = exec();
    return result == kResultOk ? kResultOk : kResultCancel;
}

void AdaptiveDialog::CloseWith(int result) {
    done(result);
}

void AdaptiveDialog::OpenHelp(int context) {
    ShowHelp(this, QString::fromStdString(Environment().helpFile), context);
}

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

void AdaptiveDialog::OnClicked(int id) {
    emit Clicked(id);
    if (const auto context = Rules(id).helpContext) {
        OpenHelp(*context);
        return;
    }
    if (id == 1) {
        OnOk();
    } else if (id == 2) {
        CloseWith(kResultCancel);
    }
}

void AdaptiveDialog::OnEdited(int) {}

bool AdaptiveDialog::CanClose() {
    return true;
}

void AdaptiveDialog::OnOk() {
    if (TransferFromControls())
        CloseWith(kResultOk);
}

void AdaptiveDialog::reject() {
    if (CanClose())
        CloseWith(kResultCancel);
}

void AdaptiveDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (const int context = HelpContext()) {
            OpenHelp(context);
            return;
        }
    }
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
