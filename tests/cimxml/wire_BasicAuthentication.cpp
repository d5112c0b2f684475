#include "cimxml/wire/BasicAuthentication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cimxml_test {
namespace {

using cimxml::BasicAuthentication;
using cimxml::HttpResponse;

HttpResponse refusal(const std::vector<std::string>& challenges) {
    HttpResponse response;
    response.status = 401;
    for (const std::string& challenge : challenges) {
        response.fields.emplace_back("WWW-Authenticate", challenge);
    }
    return response;
}

bool accepted(const std::vector<std::string>& challenges) {
    return BasicAuthentication("user", "password").accepts(refusal(challenges));
}

TEST(BasicAuthentication, ShowsNothingUnasked) {
    EXPECT_EQ(BasicAuthentication("user", "password").field().view(), "");
}

TEST(BasicAuthentication, ShowsCredentialsOnceAsked) {
    // The example of RFC 7617.
    BasicAuthentication authentication("Aladdin", "open sesame");
    EXPECT_TRUE(authentication.accepts(refusal({"Basic realm=\"WallyWorld\""})));
    EXPECT_EQ(authentication.field().view(), "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n");
}

TEST(BasicAuthentication, SendsCredentialsInUtf8) {
    BasicAuthentication authentication("test", "123\xC2\xA3");
    EXPECT_TRUE(authentication.accepts(refusal({"Basic"})));
    EXPECT_EQ(authentication.field().view(), "Authorization: Basic dGVzdDoxMjPCow==\r\n");
}

TEST(BasicAuthentication, GivesUpWhenAskedAgain) {
    BasicAuthentication authentication("user", "password");
    EXPECT_TRUE(authentication.accepts(refusal({"Basic"})));
    EXPECT_FALSE(authentication.accepts(refusal({"Basic"})));
}

TEST(BasicAuthentication, CanStartAnew) {
    BasicAuthentication authentication("user", "password");
    authentication.accepts(refusal({"Basic"}));
    authentication.startAnew();
    EXPECT_EQ(authentication.field().view(), "");
    EXPECT_TRUE(authentication.accepts(refusal({"Basic"})));
}

TEST(BasicAuthentication, HasNothingToShowWithoutCredentials) {
    EXPECT_FALSE(BasicAuthentication().accepts(refusal({"Basic"})));
}

TEST(BasicAuthentication, AnswersOnlyToARefusal) {
    HttpResponse response = refusal({"Basic"});
    response.status = 403;
    EXPECT_FALSE(BasicAuthentication("user", "password").accepts(response));
}

TEST(BasicAuthentication, FindsTheSchemeAmongOthers) {
    EXPECT_TRUE(accepted({}));
    EXPECT_TRUE(accepted({"basic realm=x"}));
    EXPECT_TRUE(accepted({"Negotiate", "BASIC realm=\"a, \\\"b\""}));
    EXPECT_TRUE(accepted({"Digest realm=\"r\", nonce=\"n\",Basic realm=\"r\""}));
    EXPECT_TRUE(accepted({"Negotiate, Basic"}));
}

TEST(BasicAuthentication, TakesNothingElseForTheScheme) {
    EXPECT_FALSE(accepted({"Basically realm=\"x\""}));
    EXPECT_FALSE(accepted({"Digest realm=\"x, Basic y\""}));
    EXPECT_FALSE(accepted({"Digest realm=\"\\\", Basic\""}));
    EXPECT_FALSE(accepted({"Negotiate"}));
    EXPECT_FALSE(accepted({""}));
}

}  // namespace
}  // namespace cimxml_test
