#pragma once

#include <string>
#include <typeindex>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReadContext.h"
#include "engine/reflect/Json.h"

namespace Engine {

// A reference from data to a record, written as the record's id ("weapon_pistol"; null for none). The
// loader checks every reference of a load (a dangling id or a record of another type is an error naming
// the file and JSON path); the record itself is looked up on first use.
template <typename T>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(std::string id, AssetDatabase* database) : id_(std::move(id)), database_(database) {}

    const std::string& id() const { return id_; }
    bool IsEmpty() const { return id_.empty(); }

    // Null for an empty reference (or one whose database no longer has the record).
    T* Get() const;
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const RecordRef& a, const RecordRef& b) { return a.id_ == b.id_; }

private:
    std::string id_;
    AssetDatabase* database_ = nullptr;
    mutable T* cached_ = nullptr;
};

template <typename T>
struct JsonTraits<RecordRef<T>> {
    static void Write(JsonWriter& writer, const RecordRef<T>& reference) {
        if (reference.IsEmpty()) {
            writer.Null();
        } else {
            writer.String(reference.id());
        }
    }

    static void Read(const JsonReader& reader, RecordRef<T>& reference) {
        if (reader.value().is_null()) {
            reference = RecordRef<T>();
            return;
        }
        if (!reader.value().is_string()) {
            reader.FailExpected("a record id");
        }
        const std::string& id = reader.value().template get_ref<const std::string&>();
        auto* context = dynamic_cast<AssetReadContext*>(&reader.context());
        if (!context) {
            reference = RecordRef<T>(id, nullptr);
            return;
        }
        if (auto* checks = context->checks()) {
            checks->push_back(PendingRecordCheck{id, typeid(T), context->source(), reader.Path()});
        }
        reference = RecordRef<T>(id, &context->database());
    }
};

template <typename T>
T* RecordRef<T>::Get() const {
    if (!cached_ && !id_.empty()) {
        AssetDatabase* database = database_ ? database_ : AssetDatabase::Main();
        cached_ = database ? database->Find<T>(id_) : nullptr;
    }
    return cached_;
}

}  // namespace Engine
