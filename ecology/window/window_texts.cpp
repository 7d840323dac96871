#include "ecology/window/window_texts.h"

#include "common/ui/table_texts.h"

namespace biobench {

QString Text(int id) {
    return ui::TableText("kavrabio", id);
}

QString TextWithName(int id, const std::string& name) {
    // One replacement, not QString::arg: arg would also expand markers in the name.
    return QString::fromStdString(ui::WithName(Text(id).toStdString(), name));
}

ui::RemovalTexts RemovalTextsOf(int caption, int predefined, int question, int inUse) {
    return ui::TableRemovalTexts("kavrabio", caption, predefined, question, inUse);
}

}  // namespace biobench
