// How the ecology objects' stream forms are adjusted by the "MODEL" settings:
// Define marks every stored object predefined and makes every loaded one editable;
// Recalc drops the Computed flag of every case as it is read.
#pragma once

namespace ecology {

struct EcoStreamOptions {
    bool define = false;
    bool recalc = false;
};

}  // namespace ecology
