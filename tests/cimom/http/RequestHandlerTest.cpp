#include "cimom/http/RequestHandler.h"

#include <gtest/gtest.h>

#include "tests/cimom/support/Requests.h"
#include "tests/cimom/support/SmallNameSpace.h"

namespace cimom {
namespace {

using test::classNameXml;
using test::extrinsicMessage;
using test::intrinsicMessage;
using test::smallPath;

class RequestHandlerTest : public testing::Test {
protected:
    RequestHandlerTest() {
        endpoint_.repository = std::make_shared<Repository>();
        endpoint_.repository->addDeclarations("root/cimv2", test::kSmallDeclarations, "small.xml");
        request_.method = "POST";
        request_.target = "/cimom";
        request_.fields = {{"Host", "localhost"},
                           {"Content-Type", "application/xml; charset=utf-8"},
                           {"CIMOperation", "MethodCall"},
                           {"CIMMethod", "GetClass"},
                           {"CIMObject", "root%2Fcimv2"}};
        request_.body = intrinsicMessage("GetClass", {{"ClassName", classNameXml("Leaf")}});
    }

    void set(const std::string& name, const std::string& value) {
        for (auto& field : request_.fields) {
            if (field.first == name) {
                field.second = value;
                return;
            }
        }
        request_.fields.emplace_back(name, value);
    }

    void remove(const std::string& name) {
        for (auto field = request_.fields.begin(); field != request_.fields.end(); ++field) {
            if (field->first == name) {
                request_.fields.erase(field);
                return;
            }
        }
    }

    Handled handle() { return RequestHandler(endpoint_, faults_).handle(request_); }

    /// "400 header-mismatch" and the like; the CIM error code of an ERROR element after 200.
    std::string outcome() {
        const HttpAnswer answer = handle().answer;
        std::string text = std::to_string(answer.status);
        for (const auto& [name, value] : answer.fields) {
            text += name == "CIMError" ? " " + value : "";
        }
        const auto error = answer.body.find("<ERROR CODE=\"");
        return error == std::string::npos
                   ? text
                   : text + " " +
                         answer.body.substr(error + 13, answer.body.find('"', error + 13) - error - 13);
    }

    Endpoint endpoint_;
    FaultPlan faults_;
    HttpRequest request_;
};

TEST_F(RequestHandlerTest, AnswersAnOperation) {
    const HttpAnswer answer = handle().answer;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.operation, "GetClass");
    EXPECT_EQ(answer.className, "Leaf");
    EXPECT_EQ(answer.fields, (HttpFields{{"Content-Type", "application/xml; charset=\"utf-8\""},
                                         {"CIMOperation", "MethodResponse"}}));
    EXPECT_EQ(answer.body.find("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CIM CIMVERSION=\"2.0\" "
                               "DTDVERSION=\"2.0\"><MESSAGE ID=\"42\" PROTOCOLVERSION=\"1.0\"><SIMPLERSP>"
                               "<IMETHODRESPONSE NAME=\"GetClass\"><IRETURNVALUE><CLASS NAME=\"Leaf\""),
              0U);
}

TEST_F(RequestHandlerTest, AnswersAMethodCall) {
    request_.body = extrinsicMessage("Nothing", smallPath("Leaf", "a"), {});
    set("CIMMethod", "Nothing");
    set("CIMObject", "root/cimv2%3ALeaf.Id%3D%22a%22");
    EXPECT_EQ(outcome(), "200 17");
    EXPECT_NE(handle().answer.body.find("<METHODRESPONSE NAME=\"Nothing\">"), std::string::npos);
}

TEST_F(RequestHandlerTest, RefusesAnUnknownNamespace) {
    request_.body = intrinsicMessage("GetClass", {{"ClassName", classNameXml("Leaf")}}, "root/other");
    set("CIMObject", "root/other");
    EXPECT_EQ(outcome(), "200 3");
}

TEST_F(RequestHandlerTest, FindsNamespacesWithoutRegardToCase) {
    request_.body = intrinsicMessage("GetClass", {{"ClassName", classNameXml("Leaf")}}, "ROOT/CIMV2");
    EXPECT_EQ(outcome(), "200");
}

TEST_F(RequestHandlerTest, RefusesOtherVerbsAndPaths) {
    request_.method = "GET";
    EXPECT_EQ(outcome(), "405");
    EXPECT_EQ(handle().answer.fields, (HttpFields{{"Allow", "POST"}}));
    request_.method = "M-POST";
    EXPECT_EQ(outcome(), "501");
    request_.method = "POST";
    request_.target = "/";
    EXPECT_EQ(outcome(), "404");
}

TEST_F(RequestHandlerTest, RefusesRequestsWithoutTheHeadersOfAnOperation) {
    remove("CIMOperation");
    EXPECT_EQ(outcome(), "400 unsupported-operation");
    set("CIMOperation", "Other");
    EXPECT_EQ(outcome(), "400 unsupported-operation");
    set("CIMOperation", "methodcall");
    EXPECT_EQ(outcome(), "200");
    remove("CIMMethod");
    EXPECT_EQ(outcome(), "400 header-mismatch");
    set("CIMMethod", "GetClass");
    remove("CIMObject");
    EXPECT_EQ(outcome(), "400 header-mismatch");
}

TEST_F(RequestHandlerTest, RefusesHeadersThatDifferFromTheMessage) {
    set("CIMMethod", "GetInstance");
    EXPECT_EQ(outcome(), "400 header-mismatch");
    set("CIMMethod", "%47etClass");
    EXPECT_EQ(outcome(), "200");
    set("CIMObject", "root/other");
    EXPECT_EQ(outcome(), "400 header-mismatch");
}

TEST_F(RequestHandlerTest, ComparesNamespaceAndClassOfAMethodsTarget) {
    request_.body = extrinsicMessage("Nothing", smallPath("Leaf", "a"), {});
    set("CIMMethod", "Nothing");
    for (const char* object : {"root/cimv2", "root/other:Leaf.Id=\"a\"", "root/cimv2:Base.Id=\"a\""}) {
        set("CIMObject", object);
        EXPECT_EQ(outcome(), "400 header-mismatch") << object;
    }
}

TEST_F(RequestHandlerTest, RefusesBatchesAndForeignContent) {
    set("CIMBatch", "1");
    EXPECT_EQ(outcome(), "501 multiple-requests-unsupported");
    remove("CIMBatch");
    set("Content-Type", "text/html");
    EXPECT_EQ(outcome(), "415");
    set("Content-Type", "TEXT/XML");
    EXPECT_EQ(outcome(), "200");
    remove("Content-Type");
    EXPECT_EQ(outcome(), "200");
}

TEST_F(RequestHandlerTest, RefusesAnHttp11RequestWithoutHost) {
    remove("Host");
    EXPECT_EQ(outcome(), "400");
    request_.version = 10;
    EXPECT_EQ(outcome(), "200");
}

TEST_F(RequestHandlerTest, ExplainsARefusalInPercentEncoding) {
    request_.body = "<CIM";
    const HttpAnswer answer = handle().answer;
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.fields.at(0),
              (std::pair<std::string, std::string>("CIMError", "request-not-well-formed")));
    EXPECT_EQ(answer.fields.at(1).first, "PGErrorDetail");
    EXPECT_EQ(answer.fields.at(1).second.find(' '), std::string::npos);
    EXPECT_EQ(answer.operation, "GetClass");
}

TEST_F(RequestHandlerTest, AsksForAPassword) {
    endpoint_.credentials = Credentials{"Aladdin", "open sesame"};
    EXPECT_EQ(outcome(), "401");
    EXPECT_EQ(handle().answer.fields, (HttpFields{{"WWW-Authenticate", "Basic realm=\"cimom\""}}));
    EXPECT_EQ(handle().answer.operation, "GetClass");
    set("Authorization", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_EQ(outcome(), "200");
    set("Authorization", "bASIC  QWxhZGRpbjpvcGVuIHNlc2FtZQ== ");
    EXPECT_EQ(outcome(), "200");
}

TEST_F(RequestHandlerTest, RefusesAWrongPassword) {
    endpoint_.credentials = Credentials{"Aladdin", "open sesame"};
    for (const char* value : {"", "Basic", "Basic ", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZA==",
                              "Bearer QWxhZGRpbg==", "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==x"}) {
        set("Authorization", value);
        EXPECT_EQ(outcome(), "401") << value;
    }
}

TEST_F(RequestHandlerTest, LetsAFaultReplaceTheAnswerWithACimError) {
    Fault fault;
    fault.kind = Fault::Kind::CimError;
    fault.className = "leaf";
    fault.code = 2;
    fault.text = "not <you>";
    faults_.add(fault);
    EXPECT_EQ(outcome(), "200 2");
    EXPECT_NE(handle().answer.body.find("DESCRIPTION=\"not &lt;you&gt;\""), std::string::npos);
}

TEST_F(RequestHandlerTest, DoesNotSpendFaultsOnUnauthorizedRequests) {
    endpoint_.credentials = Credentials{"u", "p"};
    Fault fault;
    fault.kind = Fault::Kind::CloseBeforeAnswer;
    fault.times = 1;
    faults_.add(fault);
    EXPECT_FALSE(handle().fault);
    set("Authorization", "Basic dTpw");
    EXPECT_TRUE(handle().fault);
    EXPECT_FALSE(handle().fault);
}

TEST_F(RequestHandlerTest, DecodesOnlyWholePercentSequences) {
    EXPECT_EQ(percentDecoded("a%2Fb%c3%bc"), "a/b\xC3\xBC");
    EXPECT_EQ(percentDecoded("%"), "%");
    EXPECT_EQ(percentDecoded("%2"), "%2");
    EXPECT_EQ(percentDecoded("%zz%4"), "%zz%4");
    EXPECT_EQ(percentDecoded("%41"), "A");
}

}  // namespace
}  // namespace cimom
