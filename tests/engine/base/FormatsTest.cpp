#include <gtest/gtest.h>
#include <time.h>

#include "engine/base/BinaryValue.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

TEST(FormatsTest, JsonKeepsOrderAndKindsAndComesOutAsAscii) {
    const std::string text = R"({"z":1,"a":[true,null,1.5,"\u5c71"],"m":{}})";
    EXPECT_EQ(ToJson(*ParseJson(text)), text);
    EXPECT_FALSE(ParseJson("{\"a\":"));
    EXPECT_FALSE(ParseJson(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(FormatsTest, JsonKeepsTheLastOfAKeyThatComesTwiceInTheFirstOnesPlace) {
    EXPECT_EQ(ToJson(*ParseJson(R"({"a":1,"b":[{"c":2,"c":3}],"a":4})")), R"({"a":4,"b":[{"c":3}]})");
}

/// The least processor time that this thread spent on a few runs, in seconds. Time spent waiting while other programs
/// had the processor is not counted, and the least of several leaves out the runs that lost their caches to them.
double LeastProcessorTime(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        const double start = now();
        work();
        least = std::min(least, now() - start);
    }
    return least;
}

TEST(FormatsTest, JsonTakesTimeInProportionToItsLength) {
    // A list of maps and a map of maps, as a save's levels or a stand-in's scripted answers are.
    const auto text = [](int entries) {
        Value::List list;
        Value::Map map;
        for (int entry = 0; entry < entries; ++entry) {
            const Value::Map member{{"id", entry}, {"stars", 3}};
            list.emplace_back(member);
            map.Append(fmt::format("level{}", entry), member);
        }
        return ToJson(Value::Map{{"list", std::move(list)}, {"map", std::move(map)}});
    };
    const auto secondsFor = [&](int entries) {
        const std::string json = text(entries);
        return LeastProcessorTime([&] { EXPECT_EQ(ToJson(*ParseJson(json)).size(), json.size()); });
    };
    // Sixteen times the length takes about sixteen times as long, a little more once it outgrows the caches; work that
    // grew with its square would take 256 times as long. The margin between the two leaves room for a busy machine.
    constexpr int kEntries = 2'500;
    constexpr int kGrowth = 16;
    EXPECT_LT(secondsFor(kGrowth * kEntries), 4 * kGrowth * secondsFor(kEntries));
}

TEST(FormatsTest, BinaryValuesRoundTripAndEveryTruncationIsRefused) {
    Value value = *ParseJson(R"({"n":-3,"list":[0.25,"text",false]})");
    value.SetOrigin(Origin::At("file.yaml", 7));
    const std::string bytes = ToBinary(value);
    EXPECT_EQ(ParseBinary(bytes), value);
    EXPECT_EQ(ParseBinary(bytes)->GetOrigin().ToText(), "file.yaml:7");
    for (size_t length = 0; length < bytes.size(); ++length) EXPECT_FALSE(ParseBinary(bytes.substr(0, length)));
}

TEST(FormatsTest, PatternsAreFilled) {
    EXPECT_EQ(FormatText("{0:00}:{1:00} {2} {3:F1} {4}", 7, 12, "m", 2.25f), "07:12 m 2.3 {4}");
    EXPECT_EQ(FormatNumber(-1234567.5, "N0"), "-1,234,568");
    EXPECT_EQ(FloatToText(3), "3");
    EXPECT_EQ(FloatToText(0.1f), "0.1");
}

TEST(FormatsTest, NumbersMustBeWholeTexts) {
    EXPECT_EQ(ParseInt(" -12 "), -12);
    for (const char* text : {"", "12a", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(FormatsTest, Base64AndUtf8RoundTrip) {
    EXPECT_EQ(EncodeBase64("rope"), "cm9wZQ==");
    for (const char* text : {"", "a", "ab", "abc", "雪山\xff"}) EXPECT_EQ(DecodeBase64(EncodeBase64(text)), text);
    EXPECT_FALSE(DecodeBase64("cm9w*Q=="));
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé山🧗")), "aé山🧗");
}

TEST(FormatsTest, DatesParseLooselyButMustExist) {
    const DateTime date = DateTime::Parse("2019-8-31 23:59:59").value();
    EXPECT_EQ(date.AddSeconds(1).ToText(), "2019-09-01 00:00:00");
    EXPECT_EQ(DateTime::Parse(date.ToShortDate()), date.Date());
    for (const char* text : {"", "2019-13-1", "2019-2-29", "2019-8-31 24:00", "soon"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace torvane
