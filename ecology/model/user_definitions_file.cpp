/*
 * Turns the user's scenarios, strategies and cases into one block of bytes and back, and keeps
 * that block in a file. Both directions go through the three collections in the same order, with
 * cases last because loading a case needs the scenarios and strategies it refers to. Decoding
 * fills a separate set of definitions and hands it over at the very end, so a failure at any step
 * leaves the caller's set alone. The start-up variant turns such a failure into the predefined
 * set.
 */
#include "ecology/model/user_definitions_file.h"

#include <utility>

namespace ecology {

namespace {
// Lookups rely on the stored order, so a file must hold each collection sorted,
// without duplicates and without empty names.
template <class T>
bool CheckOrder(core::StreamReader& r, const core::NameCollection<T>& collection,
                const char* what) {
    // Comparing neighbours is enough to prove the whole collection sorted. The names must rise
    // strictly: A, C, B fails at i = 2 because C compares above B, and A, A fails at i = 1 because
    // the result is 0.
    for (int i = 0; i < collection.Count(); ++i) {
        const std::string& name = collection.At(i)->Name();
        if (name.empty()) {
            r.Fail(std::string(what) + " without a name");
            return false;
        }
        if (i > 0 && core::CompareNames(collection.At(i - 1)->Name(), name) >= 0) {
            r.Fail(std::string(what) + " \"" + name + "\" repeated or out of order");
            return false;
        }
    }
    return true;
}

// `extra` is handed on to each item's Store after the options, which lets cases receive the
// computation while scenarios and strategies take none.
template <class T, class... Extra>
void StoreCollection(core::StreamWriter& w, const core::NameCollection<T>& collection,
                     const EcoStreamOptions& options, const Extra&... extra) {
    w.PutTypeId(core::kNameCollectionTypeId);
    w.PutCollectionHeader(collection.Count(), collection.Limit(), collection.Delta());
    for (const T& item : collection.Items()) {
        w.PutTypeId(T::kTypeId);
        item.Store(w, options, extra...);
    }
    w.PutByte(0);
}
}  // namespace

std::vector<std::uint8_t> EncodeUserDefinitions(const EcoDefinitions& definitions,
                                                const EcoStreamOptions& options) {
    core::StreamWriter w;
    StoreCollection(w, definitions.Scenarios(), options);
    StoreCollection(w, definitions.Strategies(), options);
    // The computation makes again the detailed results a computed case let go.
    StoreCollection(w, definitions.Cases(), options, definitions.Computation());
    return w.Bytes();
}

bool DecodeUserDefinitions(std::span<const std::uint8_t> bytes, const EcoStreamOptions& options,
                           EcoDefinitions& out, std::string& error) {
    EcoDefinitions fresh;
    core::StreamReader r(bytes);
    // The chain stops at the first failure, so no collection is parsed from a position that an
    // earlier error made meaningless. Each order check comes before the next load: cases are
    // loaded against `fresh`, and their lookups need its scenarios and strategies to be sorted
    // already.
    const bool ok = fresh.Scenarios().Load(
                        r, EcoScenario::kTypeId, EcoScenario::kMinRecordBytes,
                        [&](core::StreamReader& s) { return EcoScenario::Load(s, options); }) &&
                    CheckOrder(r, fresh.Scenarios(), "scenario") &&
                    fresh.Strategies().Load(
                        r, EcoStrategy::kTypeId, EcoStrategy::kMinRecordBytes,
                        [&](core::StreamReader& s) { return EcoStrategy::Load(s, options); }) &&
                    CheckOrder(r, fresh.Strategies(), "strategy") &&
                    fresh.Cases().Load(
                        r, EcoCase::kTypeId, EcoCase::kMinRecordBytes,
                        [&](core::StreamReader& s) { return EcoCase::Load(s, options, fresh); }) &&
                    CheckOrder(r, fresh.Cases(), "case");
    if (!ok || !r.Ok()) {
        // A load can return false without the reader having recorded an error; the general text
        // keeps the message from being empty then.
        error = r.Ok() ? std::string("unreadable user definitions") : r.Error();
        return false;
    }
    // The base objects are selected and the cases invalidated while the set is still private, so
    // `out` goes from its old state to the finished one in a single step.
    fresh.SelectBaseObjects();
    fresh.InvalidateAllCases();
    out.ReplaceDefinitions(std::move(fresh));
    return true;
}

core::IoStatus SaveUserDefinitions(const EcoDefinitions& definitions,
                                   const std::filesystem::path& path,
                                   const EcoStreamOptions& options) {
    // The encoding is complete in memory before the file is touched.
    const std::vector<std::uint8_t> bytes = EncodeUserDefinitions(definitions, options);
    return core::WriteFileAtomically(path, bytes);
}

core::IoStatus LoadUserDefinitions(const std::filesystem::path& path,
                                   const EcoStreamOptions& options, EcoDefinitions& definitions) {
    std::string error;
    const auto bytes = core::ReadFileBytes(path, kMaxUserDefinitionsBytes, error);
    if (!bytes)
        return core::IoStatus::Failure(error);
    if (!DecodeUserDefinitions(*bytes, options, definitions, error))
        return core::IoStatus::Failure(path.string() + " is damaged: " + error);
    return core::IoStatus::Success();
}

bool LoadUserDefinitionsOrPredefined(const std::filesystem::path& path,
                                     const EcoStreamOptions& options, EcoDefinitions& definitions) {
    // The reason for a failure is dropped here. A failed load leaves `definitions` as it was, so
    // the old contents have to be cleared before the predefined set is created.
    if (LoadUserDefinitions(path, options, definitions))
        return true;
    definitions.Clear();
    definitions.CreatePredefinedSet();
    definitions.InvalidateAllCases();
    return false;
}

}  // namespace ecology
