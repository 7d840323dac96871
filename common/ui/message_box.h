// The system's message boxes: text, caption, a button set and an icon; the answer.
#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel, RetryCancel };
enum class Icon { None, Stop, Question, Information, Exclamation };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A box given no caption takes its kind's: "Error Message" (stop), "Warning"
// (exclamation), "Question", "Information" (information or no icon), the same in both
// programs; never the program's name.
[[nodiscard]] QString DefaultCaption(Icon icon);

Answer ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                   Buttons buttons = Buttons::Ok, Icon icon = Icon::None);

// Object name of every box, so tests can tell them from other modal windows.
inline constexpr const char* kMessageBoxName = "ui_message_box";

}  // namespace ui
