/*
 * Defines small reflected types and runs them through the JSON writer and both readers, the
 * lenient FromJson and FromJsonStrict. Most tests compare exact text, so field order, number
 * format and error wording are all fixed here. Reading fills an existing object or a newly
 * constructed one, and members absent from the text keep what they held. Failures arrive as
 * JsonError, carrying a path to the offending value and a description of the problem.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Json.h"

namespace ReflectTest {

// The values leave gaps and include a negative one, so checking only the lowest and highest would
// let an undeclared number such as 1 through.
enum class Mode { Off = 0, Quiet = 3, Loud = -2 };
IRONPACT_ENUM(Mode, Off, Quiet, Loud)

struct AudioSave {
    // The defaults differ from zero and empty, which lets a test tell a member that kept its
    // default from one that was cleared.
    float soundVolume = 1.0f;
    Mode mode = Mode::Quiet;
    std::vector<int> ids{7};
};
IRONPACT_REFLECT(AudioSave, soundVolume, mode, ids)

struct Inner {
    std::string label = "inner";
    // An empty optional is written as null rather than left out.
    std::optional<int> count;
};
IRONPACT_REFLECT(Inner, label, count)

struct Everything {
    bool flag = true;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    Engine::Vector3 position{1.5f, 0.0f, -2.0f};
    // The constructor takes w first, so this is the identity rotation, while the JSON lists x, y,
    // z, w.
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Color tint{1.0f, 0.5f, 0.25f, 1.0f};
    Engine::Color32 paint{255, 128, 0, 255};
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, int> counts;
    std::unique_ptr<Inner> maybe;
};
IRONPACT_REFLECT(Everything, flag, big, huge, position, rotation, tint, paint, inner, list, counts, maybe)

class PrivateSave {
public:
    int value() const { return value_; }
    void Set(int value) { value_ = value; }

private:
    // The macro stands inside the class to give the reflection code access to the private member.
    IRONPACT_REFLECT_FRIEND(PrivateSave, value_)
    int value_ = 0;
};

// Covers the two field options: "value" can also be read under its alias "newValue", and a strict
// read fails when "name" is missing.
struct Toggle {
    bool value = false;
    std::string name;
};
IRONPACT_REFLECT_FIELDS(Toggle, Engine::Field("value", &Toggle::value).Alias("newValue"),
                        Engine::Field("name", &Toggle::name).Required())

struct Module {
    // The modules are owned and deleted through pointers to this base, which requires a virtual
    // destructor. It also makes the type polymorphic, as dynamic_cast in the tests needs.
    virtual ~Module() = default;
    std::string label;
};
struct SaveModule : Module {
    float delay = 30.0f;
};
// Derived types name their base here, and the base's fields are written before their own, so
// "label" precedes "delay" and "tone".
IRONPACT_REFLECT(Module, label)
IRONPACT_REFLECT_DERIVED(SaveModule, Module, delay)
struct ToneModule : Module {
    int tone = 2;
};
IRONPACT_REFLECT_DERIVED(ToneModule, Module, tone)

struct Settings {
    std::vector<std::unique_ptr<Module>> modules;
};
IRONPACT_REFLECT(Settings, modules)

}  // namespace ReflectTest

namespace {

using namespace ReflectTest;

TEST(Json, WritesFieldsInDeclarationOrderCompactly) {
    AudioSave save;
    save.ids = {1, 2};
    EXPECT_EQ(Engine::ToJson(save), R"({"soundVolume":1,"mode":3,"ids":[1,2]})");
}

TEST(Json, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    // The unknown member holds a nested array and object, so skipping it means skipping its whole
    // content, not just one token.
    const auto save = Engine::FromJson<AudioSave>(R"({"mode":-2,"retired":[1,{"x":2}]})");
    EXPECT_EQ(save.mode, Mode::Loud);
    EXPECT_EQ(save.soundVolume, 1.0f);
    EXPECT_EQ(save.ids, std::vector<int>{7});
}

TEST(Json, EmptyTextObjectGivesDefaults) {
    PrivateSave save;
    save.Set(4);
    // Reading into an existing object changes only the members present in the text: the 4 set
    // above stays and does not fall back to the constructor's 0.
    Engine::FromJson("{}", save);
    EXPECT_EQ(save.value(), 4);
    Engine::FromJson(R"({"value_":9})", save);
    EXPECT_EQ(save.value(), 9);
    EXPECT_EQ(Engine::ToJson(save), R"({"value_":9})");
}

TEST(Json, FloatsUseShortestRoundTripText) {
    // JSON has no literal for infinity, so infinite values travel as quoted strings. For -0 the
    // sign is checked by the text alone, because -0.0f == 0.0f holds.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "1"},
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {-2.25f, "-2.25"},
        {1e20f, "1e+20"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {0.3f, "0.3"},
        {100.0f, "100"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<float>::infinity(), "\"-Infinity\""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Engine::ToJson(value), text) << text;
        EXPECT_EQ(Engine::FromJson<float>(text), value) << text;
    }
    // NaN never compares equal to itself, so it cannot sit in the table above.
    EXPECT_TRUE(std::isnan(Engine::FromJson<float>(Engine::ToJson(std::nanf("")))));
}

TEST(Json, EveryFloatBitPatternSampledRoundTrips) {
    // The fixed seed yields the same samples on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    for (int k = 0; k < 200000; ++k) {
        // Random bits, unlike random numbers from a range, spread over all exponents and reach
        // subnormals as well. Infinities and NaNs turn up too and are skipped, since the test
        // above covers them.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) {
            continue;
        }
        const float back = Engine::FromJson<float>(Engine::ToJson(value));
        // Comparing bits also tells -0 from 0, which comparing floats would not.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value))
            << Engine::ToJson(value);
    }
}

TEST(Json, RoundTripsNestedContainersVectorsAndColours) {
    Everything original;
    original.big = std::numeric_limits<std::int64_t>::min();
    // A detour through double would round this value, 18446744073709551615, up to
    // 18446744073709551616, so the integer has to be written and read directly.
    original.huge = std::numeric_limits<std::uint64_t>::max();
    // The arguments are w, x, y, z; the negative third one must therefore appear as "y" in the
    // text.
    original.rotation = Engine::Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
    original.inner.count = 3;
    original.list.push_back(Inner{"a", std::nullopt});
    original.counts = {{"x", 1}, {"y", 2}};
    original.maybe = std::make_unique<Inner>(Inner{"boxed", 5});

    const std::string text = Engine::ToJson(original);
    EXPECT_EQ(text, R"({"flag":true,"big":-9223372036854775808,"huge":18446744073709551615,)"
                    R"("position":{"x":1.5,"y":0,"z":-2},"rotation":{"x":0.5,"y":-0.5,"z":0.5,"w":0.5},)"
                    R"("tint":{"r":1,"g":0.5,"b":0.25,"a":1},"paint":{"r":255,"g":128,"b":0,"a":255},)"
                    R"("inner":{"label":"inner","count":3},"list":[{"label":"a","count":null}],)"
                    R"("counts":{"x":1,"y":2},"maybe":{"label":"boxed","count":5}})");
    Everything copy;
    Engine::FromJson(text, copy);
    // Comparing texts checks the boxed Inner by content, whereas comparing the unique_ptr members
    // would compare addresses.
    EXPECT_EQ(Engine::ToJson(copy), text);
}

TEST(Json, VectorsAlsoReadFromArraysAndPartialObjects) {
    // An array fills x, y, z in order. The partial object sets only g, so the tint keeps r = 1, b
    // = 0.25 and a = 1 from its default.
    auto everything = Engine::FromJson<Everything>(R"({"position":[4,5,6],"tint":{"g":0}})");
    EXPECT_EQ(everything.position, Engine::Vector3(4, 5, 6));
    EXPECT_EQ(everything.tint, Engine::Color(1.0f, 0.0f, 0.25f, 1.0f));
}

TEST(Json, StringsAreEscapedAndInvalidUtf8IsReplaced) {
    // C3 A9 is a valid two-byte UTF-8 sequence and passes unchanged. FF can never occur in UTF-8
    // and becomes EF BF BD, the replacement character U+FFFD, so that byte is not restored on
    // reading.
    Inner inner{"q\"\\\n\x01 \xC3\xA9 \xFF", std::nullopt};
    const std::string text = Engine::ToJson(inner);
    EXPECT_EQ(text, "{\"label\":\"q\\\"\\\\\\n\\u0001 \xC3\xA9 \xEF\xBF\xBD\",\"count\":null}");
    EXPECT_EQ(Engine::FromJson<Inner>(text).label, "q\"\\\n\x01 \xC3\xA9 \xEF\xBF\xBD");
}

TEST(Json, AliasReadsTheFormerName) {
    Toggle toggle;
    Engine::FromJsonStrict(R"({"newValue":true,"name":"music"})", toggle);
    EXPECT_TRUE(toggle.value);
    EXPECT_EQ(Engine::ToJson(toggle), R"({"value":true,"name":"music"})");
    // The alias comes last here, so applying members in text order would leave true. The toggle
    // was true beforehand as well, so false can only come from "value".
    Engine::FromJson(R"({"value":false,"newValue":true})", toggle);
    EXPECT_FALSE(toggle.value) << "the current name wins over the alias";
}

TEST(Json, PolymorphicValuesCarryATypeTag) {
    // The names must be registered before reading, because the "type" tag is looked up among them
    // to decide which class to create.
    Engine::PolymorphicTypes<Module>::Register<SaveModule>("SaveModule");
    Engine::PolymorphicTypes<Module>::Register<ToneModule>("ToneModule");
    Settings settings;
    Engine::FromJsonStrict(
        R"({"modules":[{"type":"ToneModule","tone":5},null,{"type":"SaveModule","label":"s"}]})", settings);
    ASSERT_EQ(settings.modules.size(), 3u);
    ASSERT_NE(dynamic_cast<ToneModule*>(settings.modules[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ToneModule&>(*settings.modules[0]).tone, 5);
    EXPECT_EQ(settings.modules[1], nullptr);
    // The tag is written first, then base fields, then derived ones. Null entries keep their place
    // in the array.
    EXPECT_EQ(Engine::ToJson(settings), R"({"modules":[{"type":"ToneModule","label":"","tone":5},null,)"
                                        R"({"type":"SaveModule","label":"s","delay":30}]})");
}

// Pairs a faulty text with the complete message expected for it, made up of the source name, the
// path if there is one, and the problem.
struct StrictCase {
    const char* text;
    const char* message;
};

class StrictErrors : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictErrors, NameSourcePathAndProblem) {
    Everything everything;
    try {
        Engine::FromJsonStrict(GetParam().text, everything, "assets/things.json");
        FAIL() << "no error for " << GetParam().text;
    } catch (const Engine::JsonError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Paths count array elements from 0, so the second list entry is /list/1, and the root is "/". A
// slash inside a key is written ~1, as in JSON Pointer, so "a/b" does not look like two steps.
// Duplicate fields and syntax errors carry no path. In the last text the literal starts at column
// 9 and breaks at the closing brace, column 12.
INSTANTIATE_TEST_SUITE_P(
    Json, StrictErrors,
    testing::Values(
        StrictCase{R"({"flag":true,"flagg":1})", "assets/things.json: /flagg: unknown field"},
        StrictCase{R"({"list":[{},{"count":"3"}]})",
                   "assets/things.json: /list/1/count: expected an integer, got a string"},
        StrictCase{R"({"big":1.5})", "assets/things.json: /big: expected an integer, got a number (1.5)"},
        StrictCase{R"({"huge":-1})",
                   "assets/things.json: /huge: expected an integer from 0 to 18446744073709551615, got -1"},
        StrictCase{R"({"position":{"x":1,"q":2}})", "assets/things.json: /position/q: unknown field"},
        StrictCase{R"({"position":[1,2]})", "assets/things.json: /position: expected 3 numbers, got 2"},
        StrictCase{R"({"counts":{"a/b":true}})",
                   "assets/things.json: /counts/a~1b: expected an integer, got a boolean"},
        StrictCase{R"([1])", "assets/things.json: /: expected an object, got an array"},
        StrictCase{R"({"flag":true,"flag":false})",
                   "assets/things.json: field \"flag\" appears twice in one object"},
        StrictCase{
            R"({"flag":tru})",
            "assets/things.json: invalid JSON at line 1, column 12: syntax error while parsing value - "
            "invalid literal; last read: '\"flag\":tru}'"}));

TEST(Json, MissingRequiredFieldAndUnknownPolymorphicTypeAreErrors) {
    Toggle toggle;
    EXPECT_THROW(
        {
            try {
                Engine::FromJsonStrict(R"({"value":true})", toggle, "t.json");
            } catch (const Engine::JsonError& error) {
                EXPECT_STREQ(error.what(), "t.json: /: missing field \"name\"");
                // Rethrowing lets the enclosing EXPECT_THROW still see the error after its message
                // has been checked.
                throw;
            }
        },
        Engine::JsonError);
    Settings settings;
    try {
        // An unknown type tag is an error in the lenient reader too, unlike an unknown field, and
        // the path leads to the tag itself.
        Engine::FromJson(R"({"modules":[{"type":"Nope"}]})", settings, "s");
        FAIL();
    } catch (const Engine::JsonError& error) {
        EXPECT_EQ(error.path(), "/modules/0/type");
        EXPECT_NE(error.problem().find("unknown type \"Nope\""), std::string::npos) << error.what();
    }
}

TEST(Json, CurvesGradientsAndRectsRoundTrip) {
    Engine::AnimationCurve curve(
        {Engine::Keyframe{0.0f, 1.0f, 0.0f, -1.0f}, Engine::Keyframe{2.0f, 0.0f, 0.5f, 0.0f}});
    curve.postWrapMode = Engine::WrapMode::Loop;
    const std::string text = Engine::ToJson(curve);
    EXPECT_EQ(text,
              R"({"keys":[{"time":0,"value":1,"inTangent":0,"outTangent":-1},)"
              R"({"time":2,"value":0,"inTangent":0.5,"outTangent":0}],"preWrapMode":0,"postWrapMode":1})");
    const auto copy = Engine::FromJson<Engine::AnimationCurve>(text);
    EXPECT_EQ(copy.keys(), curve.keys());
    // Time 3 lies past the last key at 2, so the result depends on the wrap mode as well as on the
    // keys.
    EXPECT_EQ(copy.Evaluate(3.0f), curve.Evaluate(3.0f));

    // The keys are listed with time 1 before time 0, so they have to be sorted on reading for the
    // first one to have time 0.
    const auto gradient = Engine::FromJson<Engine::Gradient>(
        R"({"colorKeys":[{"color":[1,0,0,1],"time":1},{"color":[0,0,1,1],"time":0}],"mode":1})");
    EXPECT_EQ(gradient.colorKeys().front().time, 0.0f) << "keys are kept in time order";
    EXPECT_EQ(gradient.mode, Engine::GradientMode::Fixed);
    EXPECT_EQ(Engine::ToJson(Engine::Rect(1, 2, 3, 4)), R"({"x":1,"y":2,"width":3,"height":4})");
}

TEST(Json, LenientTextsAcceptWholeFloatsForIntegersButNotFractions) {
    EXPECT_EQ(Engine::FromJson<AudioSave>(R"({"mode":3.0})").mode, Mode::Quiet);
    EXPECT_THROW(Engine::FromJson<AudioSave>(R"({"mode":3.5})"), Engine::JsonError);
    // 4294967296 is 2^32, which would wrap to 0 if it were simply cut down to an int. Likewise
    // 1e39 fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_THROW(Engine::FromJson<AudioSave>(R"({"ids":[4294967296]})"), Engine::JsonError);
    EXPECT_THROW(Engine::FromJson<float>("1e39"), Engine::JsonError);
}

// Number literals past a double's range are bad JSON like any other, for strict records and lenient texts.
TEST(Json, NumbersPastTheDoubleRangeAreErrors) {
    // The 400-digit number is about 4.4e399, past the double limit of about 1.8e308 without using
    // an exponent.
    for (const std::string& number : {std::string("1e400"), std::string("-1e400"), std::string(400, '4')}) {
        const std::string text = R"({"soundVolume":)" + number + "}";
        EXPECT_THROW(Engine::FromJson<AudioSave>(text), Engine::JsonError) << number;
        AudioSave save;
        EXPECT_THROW(Engine::FromJsonStrict(text, save), Engine::JsonError) << number;
    }
}

// Whatever the text, a read enumeration holds one of its declared values; the error names the JSON path.
TEST(Json, EnumerationsOutsideTheirValuesAreErrors) {
    // 1 falls between declared values, 4 and -3 lie just outside them, and 2147483648 is one more
    // than an int can hold.
    for (const char* text : {R"({"mode":1})", R"({"mode":4})", R"({"mode":-3})", R"({"mode":2147483648})"}) {
        try {
            Engine::FromJson<AudioSave>(text);
            ADD_FAILURE() << text << " was read";
        } catch (const Engine::JsonError& error) {
            EXPECT_EQ(error.path(), "/mode") << text;
            // None of the inputs contains "-2", so a match must come from the list of declared
            // values in the message.
            EXPECT_NE(error.problem().find("-2"), std::string::npos) << "lists the values: " << error.what();
        }
    }
    EXPECT_EQ(Engine::FromJson<AudioSave>(R"({"mode":0})").mode, Mode::Off);
}

}  // namespace
