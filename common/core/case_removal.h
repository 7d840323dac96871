// The rule by which removing a scenario or a strategy removes cases, in both programs'
// collections: a case goes with the object it is bound to and with the object whose
// name it carries (without regard to letter case). Either half alone leaves a case
// behind: by name only, a case bound to the object under another stored name would
// keep pointing at a destroyed object; by reference only, an unbound case would go on
// naming an object that is gone.
#pragma once

#include <string_view>

#include "common/core/name_collection.h"
#include "common/core/named_object.h"

namespace core {

// Whether a case bound to `boundTo` (null when unbound) and naming `namedAs` goes when
// `removed` is removed.
template <class Object>
[[nodiscard]] bool CaseGoesWith(const Object* boundTo, std::string_view namedAs,
                                const Object& removed) {
    return boundTo == &removed || SameName(namedAs, removed.Name());
}

// Removes every case for which goes(case) holds, the last one first; forget(case) runs
// just before each removal (to clear what refers to it).
template <class Case, class Goes, class Forget>
void RemoveCasesIf(NameCollection<Case>& cases, Goes goes, Forget forget) {
    for (int i = cases.Count() - 1; i >= 0; --i) {
        Case* c = cases.At(i);
        if (goes(static_cast<const Case&>(*c))) {
            forget(static_cast<const Case&>(*c));
            cases.Remove(c);
        }
    }
}

template <class Case, class Goes>
void RemoveCasesIf(NameCollection<Case>& cases, Goes goes) {
    RemoveCasesIf(cases, goes, [](const Case&) {});
}

}  // namespace core
