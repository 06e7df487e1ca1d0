#include "domain/system/handling/ErrorCode.h"

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>

#include "domain/system/handling/Code.h"
#include "domain/system/handling/ErrorFactory.h"
#include "domain/system/handling/IError.h"
#include "domain/system/handling/Message.h"

namespace VRDA::Domain::System::Handling {
namespace {

struct NamedCode {
    std::string name;
    Code code;
};

#define CODE(name)             \
    NamedCode {                \
#name, ErrorCode::name \
    }
// Every named code, in declaration order.
const NamedCode kNamedCodes[] = {
    CODE(E99999999), CODE(E10000000), CODE(E10000001), CODE(E10000002), CODE(E20000000), CODE(E20003000),
    CODE(E20006000), CODE(E20007000), CODE(E20010000), CODE(E20013000), CODE(E20014000), CODE(E20014001),
    CODE(E20016000), CODE(E20016001), CODE(E30000000), CODE(E30000001), CODE(E30000002), CODE(E30000003),
    CODE(E30000004), CODE(E30001000), CODE(E30001001), CODE(E30001002), CODE(E30001003), CODE(E30001004),
    CODE(E30001005), CODE(E30001006), CODE(E30001007), CODE(E30001008), CODE(E30001009), CODE(E30001010),
    CODE(E30001011), CODE(E30001012), CODE(E30001013), CODE(E30001014), CODE(E30001015), CODE(E30001016),
    CODE(E30001017), CODE(E30001018), CODE(E30002000), CODE(E30002001), CODE(E30002002), CODE(E30002003),
    CODE(E30002004), CODE(E30002005), CODE(E30002006), CODE(E30002007), CODE(E30002008), CODE(E30002009),
    CODE(E30002010), CODE(E30002011), CODE(E30003000), CODE(E30003001), CODE(E30003002), CODE(E30003003),
    CODE(E30003004), CODE(E30003005), CODE(E30004000), CODE(E30004001), CODE(E30004002), CODE(E30004003),
    CODE(E30004004), CODE(E30004005), CODE(E30006000), CODE(E30006001), CODE(E30006002), CODE(E30006003),
    CODE(E30006004), CODE(E30006005), CODE(E30007000), CODE(E30008000), CODE(E30008001), CODE(E30008002),
    CODE(E30008003), CODE(E30009000), CODE(E30009001), CODE(E30009002), CODE(E30009003), CODE(E30009004),
    CODE(E30009005), CODE(E30009006), CODE(E30009007), CODE(E30010000), CODE(E30010001), CODE(E30010002),
    CODE(E30010003), CODE(E30011000), CODE(E30011001), CODE(E30012000), CODE(E30012001), CODE(E30012002),
    CODE(E30013000), CODE(E30013001), CODE(E30013002), CODE(E30013003), CODE(E30014000), CODE(E30014001),
    CODE(E30014002), CODE(E30014003), CODE(E30014004), CODE(E30014005), CODE(E30014006), CODE(E30014007),
    CODE(E30015000), CODE(E30015001), CODE(E30015002), CODE(E30015003), CODE(E30016000), CODE(E30016001),
    CODE(E30016002), CODE(E30016003), CODE(E30999000), CODE(E30999001), CODE(E30999002), CODE(E11000000),
    CODE(E11000001), CODE(E11000002), CODE(E11000003), CODE(E11000004), CODE(E11000005), CODE(E11000006),
    CODE(E11000007), CODE(E11000008), CODE(E11000009), CODE(E11000010), CODE(E11000011), CODE(E21000000),
    CODE(E21001000), CODE(E21003000), CODE(E21003001), CODE(E21007000), CODE(E21007001), CODE(E21010000),
    CODE(E21010001), CODE(E21011000), CODE(E21011001), CODE(E21013000), CODE(E21014000), CODE(E21014001),
    CODE(E21014002), CODE(E21998000), CODE(E21999000), CODE(E21999001), CODE(E21999002), CODE(E31000000),
    CODE(E31000001), CODE(E31000002), CODE(E31001000), CODE(E31001001), CODE(E31001002), CODE(E31001003),
    CODE(E31001004), CODE(E31001005), CODE(E31001006), CODE(E31001007), CODE(E31001008), CODE(E31001009),
    CODE(E31001010), CODE(E31002000), CODE(E31002001), CODE(E31002002), CODE(E31002003), CODE(E31002004),
    CODE(E31002005), CODE(E31002006), CODE(E31002007), CODE(E31003000), CODE(E31003001), CODE(E31004000),
    CODE(E31004001), CODE(E31004002), CODE(E31006000), CODE(E31006001), CODE(E31007000), CODE(E31007001),
    CODE(E31008000), CODE(E31010000), CODE(E31010001), CODE(E31011000), CODE(E31012000), CODE(E31012001),
    CODE(E31012002), CODE(E31013000), CODE(E31013001), CODE(E31013002), CODE(E31014000), CODE(E31014001),
    CODE(E31016000), CODE(E31016001),
};
#undef CODE

TEST(ErrorCodeTest, EveryNamedCodeHoldsTheNumberItsDigitsSpell) {
    std::set<std::string> names;
    std::set<std::int32_t> values;
    for (const auto& [name, code] : kNamedCodes) {
        SCOPED_TRACE(name);
        ASSERT_EQ(name.size(), 9U);
        EXPECT_EQ(code.Value(), std::stoi(name.substr(1)));
        names.insert(name);
        values.insert(code.Value());
    }
    EXPECT_EQ(names.size(), 188U);
    EXPECT_EQ(values.size(), 188U);
}

// A Code equals only another Code: against a plain integer the comparison does not compile.
static_assert(!std::equality_comparable_with<Code, std::int32_t>);
static_assert(!std::is_convertible_v<std::int32_t, Code>);

TEST(ErrorCodeTest, CodesAreEqualByValueAndAcceptAnyInteger) {
    EXPECT_EQ(Code(30001012), ErrorCode::E30001012);
    EXPECT_NE(Code(30001012), ErrorCode::E30001013);
    EXPECT_EQ(std::hash<Code>{}(Code(30001012)), std::hash<Code>{}(ErrorCode::E30001012));
    EXPECT_EQ(Code(0).Value(), 0);
    EXPECT_EQ(Code(-1).Value(), -1);
}

TEST(ErrorRecordTest, RecordsAreEqualByCodeAlone) {
    const auto record =
        ErrorFactory::Create(ErrorCode::E21003001, Message("a"), Type::Retry, Environment::External);
    const auto sameCode = ErrorFactory::Create(Code(21003001), Message(), Type::Fatal, Environment::Internal);
    const auto otherCode =
        ErrorFactory::Create(ErrorCode::E21010001, Message("a"), Type::Retry, Environment::External);

    EXPECT_EQ(record->Id(), ErrorCode::E21003001);
    EXPECT_EQ(record->Message().Value(), "a");
    EXPECT_EQ(record->Type(), Type::Retry);
    EXPECT_EQ(record->Environment(), Environment::External);

    EXPECT_EQ(*record, *sameCode);
    EXPECT_EQ(std::hash<IError>{}(*record), std::hash<IError>{}(*sameCode));
    EXPECT_NE(*record, *otherCode);
    EXPECT_FALSE(record->Equals(nullptr));
}

TEST(MessageTest, AbsentAndEmptyTextsHaveNoValue) {
    EXPECT_FALSE(Message().HasValue());
    EXPECT_FALSE(Message("").HasValue());
    EXPECT_TRUE(Message(" ").HasValue());
    EXPECT_EQ(Message(" ").Value(), " ");
}

}  // namespace
}  // namespace VRDA::Domain::System::Handling
