// One till that trades at random, with and without statements that fail.
#include <QRegularExpression>

#include "support/shop.h"
#include "system/books.h"
#include "system/trader.h"

namespace mensaro {
namespace {

using testing::IsEmpty;

constexpr char kFailure[] = "模拟的故障";
constexpr int kRepeatsWorthFailing = 2;  // of one statement in a loop

// Makes each statement of a deal fail, unless it has failed in a deal of that name before.
class Saboteur {
public:
    // The witness has to be a second connection to the same database: the observer sits on db
    // alone, so reading through the witness does not set it off.
    Saboteur(Database& db, Database& witness) : db_(db), witness_(witness) {}

    // Tries the deal until it is booked or refused, and tells which.
    bool SeeThrough(const Deal& deal) {
        // One pass lets at most one new statement fail. A deal of three different statements, none
        // tried before and each undoing the deal when it fails, takes four attempts: one failing
        // at each statement, and a fourth that runs through. The booking must therefore bear being
        // called again with the same values.
        for (;;) {
            QStringList shown;
            bool booked = true;
            Arm(deal.name);
            try {
                shown = deal.book();
            } catch (const Error& error) {
                booked = false;
                if (!Trader::IsRefusal(error)) shown << error.Text();
            }
            // With the observer still in place, the queries of the checks below could fail or be
            // recorded too.
            db_.Observe({});

            SCOPED_TRACE((deal.name + ", failing at: " + failed_).toStdString());
            if (!booked) {
                EXPECT_THAT(ChangedTables(), IsEmpty());
            }
            if (failed_.isEmpty()) {
                if (!booked) {
                    EXPECT_THAT(shown, IsEmpty());
                }
                return booked;
            }
            EXPECT_THAT(shown.join('\n'), Has(kFailure));
            if (!booked) continue;
            // The free goods, the log and the guest's message fail by themselves, with a warning.
            EXPECT_THAT(CheckBooks(db_), IsEmpty());
            // Booked in spite of the failure, so another attempt would book it twice. Statements
            // not tried yet get their turn in a later deal of this name.
            return true;
        }
    }

    qsizetype Failures() const { return tried_.size(); }

private:
    void Arm(const QString& deal_name) {
        failed_.clear();
        before_.clear();
        // The counts in seen belong to this observer and start afresh with each attempt, while
        // tried_ outlasts the deals.
        db_.Observe([this, deal_name, seen = QHash<QString, int>()](const QString& sql) mutable {
            // A statement run five times in one deal gives keys ending in 1, 2, 2, 2, 2, so it
            // fails on its first run and, in a later attempt, on its second, but not on the third.
            const QString key =
                deal_name + sql + QString::number(std::min(++seen[sql], kRepeatsWorthFailing));
            if (failed_.isEmpty() && !tried_.contains(key)) {
                tried_ << key;
                failed_ = sql;
                throw DatabaseError(kFailure);
            }
            RememberTableWrittenBy(sql);
        });
    }

    // An attempt to reverse a bill stays in SysLog even when it fails.
    void RememberTableWrittenBy(const QString& sql) {
        // Matches lower-case statements that open with the verb: "update kc set" gives kc, while a
        // select gives an empty string and is passed over.
        static const QRegularExpression kWrite(R"(^(?:insert into|update|delete from) (\S+))");
        const QString table = kWrite.match(sql).captured(1);
        // Only the state before the first write counts; a later write in the same attempt must not
        // replace it.
        if (!table.isEmpty() && table != "SysLog" && !before_.contains(table))
            before_[table] = Contents(witness_, table);
    }

    // Reads through db_, the connection that ran the deal, so that changes left in an open
    // transaction show too.
    QStringList ChangedTables() const {
        QStringList tables = before_.keys();
        tables.removeIf([&](const QString& table) { return Contents(db_, table) == before_[table]; });
        return tables;
    }

    static QList<Values> Contents(Database& db, const QString& table) {
        QList<Values> rows;
        db.ForEach("select * from " + table + " order by 1", {},
                   [&](const Row& row) { rows << row.AllValues(); });
        return rows;
    }

    Database& db_;
    Database& witness_;
    QSet<QString> tried_;
    QString failed_;
    QMap<QString, QList<Values>> before_;
};

class NothingLost : public ShopTest {
protected:
    NothingLost() { Trader::FurnishShop(dm); }

    Trader trader{dm, now, RunSeed()};
};
ON_BOTH_ENGINES(NothingLost);

TEST_P(NothingLost, WhenEachStatementOfEachDealFailsInTurn) {
    constexpr int kLeastDeals = 300;
    constexpr int kMostDeals = 6000;
    Database witness(db.Address());
    Saboteur saboteur(db, witness);
    QStringList never_booked = Trader::DealNames();
    // Runs for at least 300 deals and then on until each kind has been booked once; at 6000 the
    // test fails and names the kinds still missing.
    for (int deals = 0; deals < kLeastDeals || !never_booked.isEmpty(); ++deals) {
        ASSERT_LT(deals, kMostDeals) << never_booked.join(", ").toStdString();
        const Deal deal = trader.NextDeal();
        if (saboteur.SeeThrough(deal)) never_booked.removeOne(deal.name);
        // The expectations in SeeThrough do not end the test, so this stops it at the first deal
        // that went wrong.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_THAT(CheckBooks(db), IsEmpty());
    EXPECT_THAT(CheckKitchenTickets(dm, true), IsEmpty());
    RecordProperty("failures", saboteur.Failures());
}

TEST_P(NothingLost, InALongDayOfRandomTrade) {
    // However long the day: a later deal may cover up what an earlier one broke, a payment the tickets too.
    constexpr int kDealsBetweenAudits = 1000;
    const int deals = RunLength("MENSARO_DEALS", 1000);
    for (int deal = 1; deal <= deals; ++deal) {
        trader.Trade();
        // With 2500 deals the audits come after 1000, 2000 and 2500.
        if (deal % kDealsBetweenAudits == 0 || deal == deals) {
            ASSERT_THAT(CheckBooks(db), IsEmpty()) << "after deal " << deal;
            ASSERT_THAT(CheckKitchenTickets(dm), IsEmpty()) << "after deal " << deal;
        }
    }
}

TEST_P(NothingLost, WouldEscapeTheAudit) {
    // A theft that finds no row to change would leave nothing to detect, so trade goes on until
    // these rows exist.
    while (Count("jjb") == 0 || Count("gscc", "isUpload > 0 and IsGZUpload = 0 and xianjin > zljine") == 0 ||
           Count("kclist") == 0 || Count("xs", "djzt = 0") == 0)
        trader.Trade();
    const std::pair<const char*, const char*> thefts[] = {
        {"update kc set shuliang = shuliang - 1", "a lot's quantity"},
        {"delete from xsc", "an order line differs from its takes"},
        {"update hy set ye = ye - 0.01", "stored value"},
        {"update hy set DianZiQuan = DianZiQuan + 5", "e-coupons"},
        {"update hy set jifen = jifen + 1", "points"},
        {"update ghs set yfjine = yfjine + 1", "a balance in ghs"},
        {"update zy set zdh = 0, hbzdh = 0", "no table leads to an open bill"},
        {"delete from gscc", "no payment record"},
        {"update gscc set zljine = zljine + 0.01", "does not add up"},
        {"update gscc set isUpload = isUpload + 1 where isUpload > 0", "a handover's xsxianjin"}};
    for (const auto& [theft, breach] : thefts) {
        // It is not committed, so one theft is undone before the next; the audit sees the theft
        // because it reads through the same connection.
        const Transaction undone(db);
        db.ExecSql(theft);
        EXPECT_THAT(CheckBooks(db).join('\n'), Has(breach));
    }
}

}  // namespace
}  // namespace mensaro
