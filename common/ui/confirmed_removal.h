// Removing a named object after asking: a predefined object is refused with a stop
// icon; any other is asked about with Yes/No (the in-use question when a case uses it),
// and Yes runs `remove`, the model's one operation. True when the object was removed;
// the caller then reselects (IndexAfterRemoval).
#pragma once

#include <functional>

#include "common/ui/removal_rules.h"

class QWidget;

namespace ui {

bool ConfirmRemoval(QWidget* parent, const RemovalTexts& texts, const RemovalSubject& subject,
                    const std::function<bool()>& remove);

}  // namespace ui
