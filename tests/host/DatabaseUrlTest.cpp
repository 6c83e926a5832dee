#include "host/kvexrules/DatabaseUrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kvex::host {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// The connection string that the advice offers.
std::string instead(std::string_view url) {
    const std::string advice = adviceForUrl(url).value_or("no URL");
    const std::string marker = "Use this connection string: ";
    const std::size_t at = advice.find(marker);
    return at == std::string::npos ? advice : advice.substr(at + marker.size());
}

TEST(DatabaseUrl, IsRefusedWithTheConnectionStringToUse) {
    EXPECT_EQ(adviceForUrl("postgresql://editor:s3cret@db.example:5433/sms"),
              "\"postgresql://…\" is a URL, which kvexrules does not take. Use this connection "
              "string: Driver={PostgreSQL Unicode};Server=db.example;Port=5433;Database=sms;"
              "UID=editor;PWD=...");
}

TEST(DatabaseUrl, MayLackParts) {
    EXPECT_EQ(instead("postgres://db"), "Driver={PostgreSQL Unicode};Server=db");
    EXPECT_EQ(instead("postgresql:///sms"), "Driver={PostgreSQL Unicode};Database=sms");
    EXPECT_EQ(instead("mysql://editor@db/sms"),
              "Driver={MariaDB Unicode};Server=db;Database=sms;UID=editor");
    EXPECT_EQ(instead("mysql://"), "Driver={MariaDB Unicode}");
}

TEST(DatabaseUrl, MayBeOfAnyServer) {
    EXPECT_EQ(instead("MariaDB://db/sms"), "Driver={MariaDB Unicode};Server=db;Database=sms");
    EXPECT_EQ(instead("mysql+pymysql://db/sms"), "Driver={MariaDB Unicode};Server=db;Database=sms");
    EXPECT_EQ(instead("JDBC:postgresql://db/sms"),
              "Driver={PostgreSQL Unicode};Server=db;Database=sms");
    EXPECT_EQ(instead("sqlserver://db:1433/sms"), "Driver={...};Server=db;Port=1433;Database=sms");
}

TEST(DatabaseUrl, OfSqliteIsReplacedByAPath) {
    for (const char *url : {"sqlite:///srv/rules.db", "sqlite3://rules.db"}) {
        EXPECT_THAT(adviceForUrl(url).value_or(""),
                    EndsWith("Name the SQLite file by its path, as in: /srv/kvex/rules.db"));
    }
}

TEST(DatabaseUrl, MayNameSeveralServers) {
    EXPECT_EQ(instead("postgresql://db1,db2:5433/sms"),
              "Driver={PostgreSQL Unicode};Server=db1,db2:5433;Database=sms");
}

TEST(DatabaseUrl, MayNameAnAddress) {
    EXPECT_EQ(instead("postgresql://[fe80::1]:5433/sms"),
              "Driver={PostgreSQL Unicode};Server=fe80::1;Port=5433;Database=sms");
    EXPECT_EQ(instead("postgresql://[fe80::1]/sms"),
              "Driver={PostgreSQL Unicode};Server=fe80::1;Database=sms");
}

TEST(DatabaseUrl, IsDecoded) {
    EXPECT_EQ(instead("postgresql://a%40b@db/s%3Bm%7ds"),
              "Driver={PostgreSQL Unicode};Server=db;Database={s;m}}s};UID=a@b");
    EXPECT_EQ(instead("postgresql://db/%20a"),
              "Driver={PostgreSQL Unicode};Server=db;Database={ a}");
    EXPECT_EQ(instead("postgresql://db/a%20"),
              "Driver={PostgreSQL Unicode};Server=db;Database={a }");
    EXPECT_EQ(instead("postgresql://db/100%"),
              "Driver={PostgreSQL Unicode};Server=db;Database=100%");
    EXPECT_EQ(instead("postgresql://db/a%4"), "Driver={PostgreSQL Unicode};Server=db;Database=a%4");
    EXPECT_EQ(instead("postgresql://db/a%4gb"),
              "Driver={PostgreSQL Unicode};Server=db;Database=a%4gb");
    EXPECT_EQ(instead("postgresql://db/a41"), "Driver={PostgreSQL Unicode};Server=db;Database=a41");
}

TEST(DatabaseUrl, HasItsPasswordRepeatedInNoPart) {
    for (const char *url :
         {"postgresql://u:s3cret@db/sms", "postgresql://u:s3/cret@db/sms",
          "postgresql://u:s3@cret@db/sms", "postgresql://u:a?s3cret@db/sms",
          "postgresql://db/sms?user=u&password=s3cret", "postgresql://u:1:s3cret@db"}) {
        const std::string advice = adviceForUrl(url).value_or("");
        EXPECT_THAT(advice, HasSubstr("Server=db")) << url;
        EXPECT_THAT(advice, Not(HasSubstr("cret"))) << url;
    }
}

TEST(DatabaseUrl, IsNoPathAndNoConnectionString) {
    for (const char *text :
         {"", "/srv/rules.db", "rules.db", "file:rules.db?mode=ro", "file:///srv/rules.db",
          "DSN=sms;PWD=a://b", "://", "/srv/a://b", "jdbc:"}) {
        EXPECT_FALSE(adviceForUrl(text).has_value()) << text;
    }
}

} // namespace
} // namespace kvex::host
