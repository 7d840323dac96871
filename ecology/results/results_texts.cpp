/*
 * Looks up the ecology result dialogs' texts by number.
 */
#include "ecology/results/results_texts.h"

#include "common/ui/table_texts.h"

namespace ecoresults {

QString Text(int id) {
    return ui::TableText("ecology_results", id);
}

}  // namespace ecoresults
