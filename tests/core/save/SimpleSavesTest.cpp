/*
 * Round-trips the one-value save types through JSON text and pins their defaults, both when
 * written fresh and when the value key is absent.
 */
#include <gtest/gtest.h>

#include "core/save/SimpleBoolSave.h"
#include "core/save/SimpleFloatSave.h"
#include "core/save/SimpleIntSave.h"
#include "core/save/SimpleLongSave.h"
#include "core/save/SimpleStringSave.h"
#include "engine/reflect/Json.h"

namespace {

using namespace Lumaris;

// Save is named by the caller and Value is deduced. The text is spelled out by the caller, so the
// format itself is pinned and not just the round trip.
template <typename Save, typename Value>
void ExpectText(Value value, const std::string& text) {
    Save save;
    EXPECT_EQ(Engine::ToJson(save), Engine::ToJson(Save{}));
    save.SetValue(value);
    EXPECT_EQ(Engine::ToJson(save), text);
    EXPECT_EQ(Engine::FromJson<Save>(text).Value(), save.Value());
}

TEST(SimpleSaves, StoreTheirOneValue) {
    ExpectText<SimpleBoolSave>(true, R"({"value":true})");
    ExpectText<SimpleIntSave>(5, R"({"value":5})");
    // Five billion does not fit in 32 bits, so a narrowed value would show.
    ExpectText<SimpleLongSave>(std::int64_t{5'000'000'000}, R"({"value":5000000000})");
    ExpectText<SimpleFloatSave>(0.5f, R"({"value":0.5})");
    // The literals are split before the e because it is a hex digit and would otherwise join the
    // 9F escape.
    ExpectText<SimpleStringSave>(std::string("Gr\xC3\xB6\xC3\x9F"
                                             "e"),
                                 "{\"value\":\"Gr\xC3\xB6\xC3\x9F"
                                 "e\"}");
}

TEST(SimpleSaves, StartEmptyAndReadAMissingValueAsNew) {
    EXPECT_EQ(Engine::ToJson(SimpleBoolSave{}), R"({"value":false})");
    EXPECT_EQ(Engine::ToJson(SimpleFloatSave{}), R"({"value":0})");
    EXPECT_EQ(Engine::ToJson(SimpleStringSave{}), R"({"value":""})");
    EXPECT_FALSE(Engine::FromJson<SimpleBoolSave>("{}").Value());
    EXPECT_EQ(Engine::FromJson<SimpleLongSave>("{}").Value(), 0);
}

}  // namespace
