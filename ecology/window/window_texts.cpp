#include "ecology/window/window_texts.h"

#include "common/ui/table_texts.h"

namespace biobench {

QString Text(int id) {
    return ui::TableText("kavrabio", id);
}

QString TextWithName(int id, const std::string& name) {
    // One replacement, not QString::arg: arg would also expand markers in the name.
    QString text = Text(id);
    const qsizetype at = text.indexOf("%1");
    if (at >= 0)
        text.replace(at, 2, QString::fromStdString(name));
    return text;
}

}  // namespace biobench
