/*
 * Checks the database layer and its snapshots against real databases, SQLite and PostgreSQL alike,
 * with one test for the server alone and one for the schema text. The parameterised tests start
 * from a fresh shop and lean on that: the first dish added gets id 1, the next 2. Snapshot tests
 * save a file, then change the shop so that it differs from the file, then restore, so a refused
 * restore and a completed one leave visibly different rows. Refusals are checked by their wording,
 * and again by looking at what the tables hold afterwards.
 */
#include <QScopeGuard>

#include "core/shop_schema.h"
#include "platform/db/snapshot.h"
#include "support/shop.h"

namespace mensaro {
namespace {

class Databases : public ShopTest {
protected:
    void AddDish(const QString& name) { db.Insert("sp", {{"mingcheng", name}}); }
    // Counts come in schema order, so two lists compare table by table. They show added or lost
    // rows but not altered values, which is why callers compare the dish names as well.
    QList<int> RowsOfEachTable() {
        QList<int> counts;
        for (const Schema::Table& table : ShopSchema().tables) counts << Count(table.name);
        return counts;
    }
    // The condition's text is put straight after the table name and its values are passed beside
    // it, so both must come from the same Where. Ordering by id gives the names in the order they
    // were added.
    QStringList Dishes(const Where& where = {}) {
        return Texts(db.OpenQuery("select * from sp" + where.Sql() + " order by id", where.Parameters()),
                     "mingcheng");
    }

    // One way to spoil a backup: the SQL statements run on the copy in turn, and words that the
    // refusal must contain.
    struct Spoilt {
        QStringList changes;  // made to a copy of the good backup
        QString refusal;
    };
    // Each spoilt copy of `good` is refused in its words, before a row changes.
    void ExpectEachRefused(const QString& good, const QList<Spoilt>& spoilt) {
        // Taken once for all cases: as no restore may get through, the same figures hold to the
        // end, and one that did get through would show in the later cases too.
        const QList<int> before = RowsOfEachTable();
        const QStringList dishes = Dishes();
        const QString file = dm.Path("spoilt.dat");
        for (const auto& [changes, refusal] : spoilt) {
            // QFile::copy does not overwrite an existing file. Without the removal each case would
            // edit the previous spoilt copy instead of a good one.
            QFile::remove(file);
            QFile::copy(good, file);
            EditBackup(file, changes);
            EXPECT_REFUSED(RestoreSnapshot(db, ShopSchema(), file), refusal);
            EXPECT_EQ(RowsOfEachTable(), before) << refusal.toStdString();
            EXPECT_EQ(Dishes(), dishes) << refusal.toStdString();
        }
    }
};
ON_BOTH_ENGINES(Databases);

TEST_P(Databases, ValuesComeBackAsTheyWentIn) {
    // Holds what quoting, parameter marks and QString::arg could garble, a character that takes
    // two UTF-16 units, and 0.1 + 0.2, whose double differs from 0.3 and would betray any
    // rounding.
    const Row bill = {{"zbianhao", "it's ? :x \\ %1 \"𠮷\""},
                      {"bz", QString()},
                      {"xfjine", 0.1 + 0.2},
                      {"kssj", now},
                      {"jssj", std::nullopt},
                      {"djzt", BillState::OnAccount},
                      {"ismiandan", true}};
    const Row stored = db.Get("union", db.Insert("union", bill));
    EXPECT_THAT(stored, HasFields(bill));
    // Column names are found whatever their case.
    EXPECT_EQ(stored.Number("XFJINE"), 0.1 + 0.2);
    EXPECT_EQ(stored.Time("kssj"), now);
    // A null QString is stored as an empty text; SQL null is written with std::nullopt, as for
    // jssj.
    EXPECT_FALSE(stored.IsNull("bz"));
    EXPECT_EQ(stored.Number("ssjine"), 0);
    EXPECT_REFUSED(stored["misspelt"], "misspelt");

    // The length is given because the first byte is a NUL, at which a C string would end.
    const QByteArray bytes("\0\xFF'\\", 4);
    db.InsertAll("MyOle", {{{"spid", "1"}, {"spimage", bytes}}});
    EXPECT_EQ(db.Scalar("select spimage from MyOle").Bytes(), bytes);
    // The engines take dates apart with different SQL, so the Dialect supplies the expressions.
    // Day and month come back as text and the hour as a number on both.
    const Dialect sql = db.Sql();
    EXPECT_EQ(db.First(QString("select %1, %2, %3 from \"union\"")
                           .arg(sql.DayOf("kssj"), sql.MonthOf("kssj"), sql.HourOf("kssj")))
                  ->AllValues(),
              Values({"2026-03-18", "2026-03", 12}));
    // A mark inside quotes is no parameter, and a truth is a number on both engines.
    EXPECT_EQ(
        db.First("select '?''?' as marks, ? as given, 1 = 1 as yes, 1.5 * ? as half", {"a?", 3})->AllValues(),
        Values({"?'?", "a?", 1, 4.5}));
}

TEST_P(Databases, EachRowOfAResultHasItsOwnTime) {
    // The times repeat, break off with a null, move on by one second and return, so a time carried
    // over from a neighbouring row would show.
    const Values times = {now, now, std::nullopt, now.addSecs(1), now};
    for (const Value& time : times) db.Insert("xs", {{"kssj", time}});
    Values stored;
    for (const Row& bill : All("xs")) stored << bill["kssj"];
    EXPECT_EQ(stored, times);
}

TEST_P(Databases, ALongResultGivesEachRowItsOwnTexts) {
    constexpr int kRows = 20'000;  // with more distinct names than are shared
    // Null and the empty text must stay distinct. The cycles of 3 and 7 and the names used twice
    // each (10,000 of them) keep shifting against one another, so a text taken from the wrong row
    // is noticed.
    const Value kUnits[] = {std::nullopt, "份", ""};
    Rows dishes;
    for (int i = 0; i < kRows; ++i) {
        dishes << Row{{"mingcheng", QString("菜%1").arg(i / 2)},
                      {"danwei", kUnits[i % 3]},
                      {"pinyin", QString::number(i % 7)}};
    }
    db.InsertAll("sp", dishes);
    const Rows stored = db.OpenQuery("select mingcheng, danwei, pinyin from sp order by id");
    // Stops the test on a short result, which the loop below would otherwise index past its end.
    ASSERT_EQ(stored.size(), kRows);
    for (int i = 0; i < kRows; ++i) ASSERT_EQ(stored[i], dishes[i]) << i;
}

TEST_P(Databases, ConditionsAreLiteralCaseBlindAndEndBeforeMidnight) {
    for (const char* name : {"Cola 100%", "cola_1", "可乐!"}) AddDish(name);
    // AddDish fills in mingcheng and not pinyin, so a match in any one of the listed columns must
    // be enough.
    EXPECT_EQ(Dishes(Where().Contains({"pinyin", "mingcheng"}, "COLA")).size(), 2);
    EXPECT_EQ(Dishes(Where().Contains({"mingcheng"}, "%")), QStringList{"Cola 100%"});
    // As a LIKE pattern, "a_" would also find the "a " in "Cola 100%", and "%" above would find
    // all three dishes.
    EXPECT_EQ(Dishes(Where().Contains({"mingcheng"}, "a_")), QStringList{"cola_1"});
    EXPECT_EQ(Dishes(Where().Contains({"mingcheng"}, "!").In("id", {1, 3})), QStringList{"可乐!"});
    EXPECT_EQ(Dishes(Where().Contains({"mingcheng"}, "乐")), QStringList{"可乐!"});
    EXPECT_EQ(Dishes(Where().Contains({"pinyin", "mingcheng"}, "1")), QStringList({"Cola 100%", "cola_1"}));
    AddDish("冰\\1");
    // Backslash is PostgreSQL's default LIKE escape: read that way, "\1" would mean "1" and find
    // "Cola 100%" and "cola_1" too.
    EXPECT_EQ(Dishes(Where().Contains({"mingcheng"}, "\\1")), QStringList{"冰\\1"});
    // An empty list matches no row, rather than dropping the condition and matching all of them.
    EXPECT_EQ(Dishes(Where().In("id", {})), QStringList());
    // Both engines find a part where PostgreSQL's strpos does.
    EXPECT_EQ(
        db.First("select strpos('𠮷可乐!', '!'), strpos('可乐', '乐乐'), strpos('', ''), strpos(null, 'a')")
            ->AllValues(),
        Values({4, 0, 1, std::nullopt}));

    // One second either side of both midnights, with ids 1 to 4. The day includes its first
    // midnight and excludes the next, which leaves 2 and 3.
    for (const char* time :
         {"2026-03-17 23:59:59", "2026-03-18 00:00:00", "2026-03-18 23:59:59", "2026-03-19 00:00:00"}) {
        db.Insert("xs", {{"kssj", time}});
    }
    const Where today = Where().During("kssj", DayRange::Day(dm.Today()));
    EXPECT_EQ(
        Ints(db.OpenQuery("select id from xs" + today.Sql() + " order by id", today.Parameters()), "id"),
        QList({2, 3}));
}

TEST_P(Databases, TransactionsNestAndRollBackUnlessCommitted) {
    Database& other = AddTill().dm.db;
    Transaction outer(db);
    AddDish("kept");
    // "kept" already has id 1, so the second insert fails and the exception ends the inner
    // transaction. PostgreSQL accepts no more statements after an error until a rollback, so the
    // inner one must undo its own part for the outer one to go on.
    EXPECT_REFUSED(Transaction inner(db); AddDish("undone");
                   db.ExecSql("insert into sp (id) values (1)"), "数据库错误");
    {
        Transaction inner(db);
        AddDish("also kept");
        inner.Commit();
    }
    // Committing the inner transaction publishes nothing: another connection sees no dish until
    // the outer one commits.
    EXPECT_FALSE(other.Exists("select 1 from sp"));
    outer.Commit();
    // Updating a row that is not there is an error, and as this transaction is the outermost,
    // "lost" goes with it.
    EXPECT_REFUSED(Transaction failing(db); AddDish("lost");
                   db.Update("sp", 99, {{"danjia", 1}}), "已经不存在");
    EXPECT_EQ(Dishes(), QStringList({"kept", "also kept"}));
}

TEST_P(Databases, ACommitAfterASwallowedErrorNeverClaimsWhatItDidNotStore) {
    const QString outcome = Thrown([&] {
        Transaction transaction(db);
        AddDish("first");
        // The error is caught inside the transaction, so Commit is reached as if nothing had
        // happened.
        Thrown([&] { db.ExecSql("insert into sp (id) values (1)"); });
        transaction.Commit();
    });
    // Either outcome is accepted as long as they agree. PostgreSQL answers the commit of a failed
    // transaction with a rollback and no error, so there Commit has to throw by itself.
    EXPECT_EQ(outcome == "nothing thrown", Dishes().size() == 1);
}

TEST_P(Databases, AStatementIsRunWholeOrNotAtAll) {
    AddDish("kept");
    // One statement is incomplete and the other has a mark without a value. The latter must throw,
    // not run with a null in its place.
    for (const char* sql : {"delete from sp where", "delete from sp where id = ?"})
        EXPECT_THROW(db.ExecSql(sql), DatabaseError) << sql;
    EXPECT_EQ(Dishes(), QStringList{"kept"});
    // SQLite refuses a second statement, the server runs it too; neither runs only the first.
    const bool refused = Thrown([&] { db.ExecSql("delete from ck; delete from sp"); }) != "nothing thrown";
    // Had only the first delete run, the dish would still be there without a refusal, and the two
    // sides would differ.
    EXPECT_EQ(Dishes().isEmpty(), !refused);
}

TEST_P(Databases, ASecondWriterWaitsAndThenGivesUpCleanly) {
    Database& other = AddTill().dm.db;
    // Both settings are in milliseconds and apply to this connection alone, so the refusal comes
    // quickly.
    other.ExecOnce(GetParam() == Engine::Sqlite ? "pragma busy_timeout = 50" : "set lock_timeout = 50");
    {
        Transaction first(db);
        // The second transaction is refused as it begins, before it writes anything: starting one
        // already claims the right to write.
        EXPECT_REFUSED(Transaction second(other), "数据库错误");
    }
    // The first has rolled back at the end of its block, and the refused connection must still be
    // able to begin and commit.
    Transaction(other).Commit();
}

TEST_P(Databases, ASnapshotRestoresIntoTheOtherEngineUnchanged) {
    Rows lines;
    for (int i = 0; i < 2100; ++i)
        lines << Row{
            {"jine", i / 7.0}, {"xfriqi", now.addSecs(i)}, {"bz", i % 2 ? Value("不要辣'") : Value()}};
    db.InsertAll("xsc", lines);
    db.InsertAll("MyOle", {{{"spid", "1"}, {"spimage", QByteArray("\0\1\2", 3)}}});
    // Uses up id 1 and leaves no row, so that only the id counter remembers it.
    AddDish("deleted");
    db.Delete("sp", 1);

    // Another till sells while the copy is under way.
    Database& other = AddTill().dm.db;
    const QString file = dm.Path("backup.dat");
    // The progress callback writes through the other connection in the middle of the copy, so
    // saving must not block other writers.
    SaveSnapshot(db, ShopSchema(), file, [&](qint64, qint64) {
        other.Insert("zyfl", {{"mingcheng", "late"}});
    });
    // Brings the table back to what it held when the copy began. The comparison below then fails
    // if a late row got into the file.
    db.ExecSql("delete from zyfl");

    Shop copy(GetParam() == Engine::Sqlite ? Engine::Postgres : Engine::Sqlite);
    // A row already in the target must be gone after the restore, not merged with the restored
    // ones.
    copy.db.Insert("zy", {{"mingcheng", "replaced"}});
    RestoreSnapshot(copy.db, ShopSchema(), file);
    for (const Schema::Table& table : ShopSchema().tables)
        EXPECT_EQ(copy.All(table.name), All(table.name)) << table.name.toStdString();
    // The next id is 2 although the table is empty: the restore carries the counter over, so the
    // id of a deleted dish is not given out again.
    EXPECT_EQ(copy.db.Insert("sp", {{"danjia", 1}}), 2);
    EXPECT_EQ(copy.db.Insert("union", {{"rs", 1}}), 3);
}

TEST_P(Databases, ABadSnapshotLeavesTheShopUntouched) {
    const QString file = dm.Path("backup.dat");
    SaveSnapshot(db, ShopSchema(), file);
    const QByteArray good = ReadFile(file);
    AddDish("stays");
    const ScratchDatabase foreign(Engine::Sqlite);

    // The overwritten block leaves the file's size and beginning as they were, so a look at the
    // header would not find the damage.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("no database"), good.left(good.size() / 2),
          QByteArray(good).replace(40960, 8192, QByteArray(8192, 'x')), ReadFile(foreign.Address().name)}) {
        WriteFile(file, bad);
        EXPECT_REFUSED(RestoreSnapshot(db, ShopSchema(), file), "文件已损坏或不是备份文件：" + file);
    }
    WriteFile(file, good);
    // Now the file is good and one of the restore's own statements fails, so what it had already
    // done must be rolled back.
    till.FailAt("delete from zy");
    EXPECT_THROW(RestoreSnapshot(db, ShopSchema(), file), Error);
    EXPECT_EQ(Dishes(), QStringList{"stays"});
}

// Here the server is silent over a long statement; a frozen machine is as silent. The connection is lost for
// good, and every statement after it says why.
TEST(SilentServer, TheDeadlineSaysHowLongTheServerWasSilentAndWhatToCheck) {
    // The shop is made under the usual deadline: a busy machine may take longer than the short one to lay
    // out its tables.
    Shop shop(Engine::Postgres);
    qputenv("MENSARO_STATEMENT_DEADLINE_MS", "1500");
    // Runs at the end of the test even if a check fails or throws, so later tests in this process
    // get the usual deadline again.
    const auto restore = qScopeGuard([] { qunsetenv("MENSARO_STATEMENT_DEADLINE_MS"); });
    // A second connection to the same database, opened after the variable is set. This is the one
    // that gets lost.
    Database db(shop.db.Address());
    const QString said =
        "与数据库服务器的连接已经断开：服务器 1.5 秒没有应答。\n请检查服务器的电脑或虚拟机是否停止响应、"
        "数据库服务是否暂停，以及网络，然后重新启动程序";
    // Five seconds of sleep outlast the 1,500 ms, which the message gives as 1.5 秒. The calls
    // after it would be quick on a live connection, yet must repeat the same words.
    EXPECT_EQ(Thrown([&] { db.Scalar("select pg_sleep(5)"); }), said);
    EXPECT_EQ(Thrown([&] { db.Scalar("select 1"); }), said);
    EXPECT_EQ(Thrown([&] { Transaction(db).Commit(); }), said);
    EXPECT_EQ(Thrown([&] { db.ExecOnce("select 1"); }), said);
}

TEST_P(Databases, ASnapshotWithoutEveryTableOfItsVersionIsRefusedBeforeARowChanges) {
    const QString good = dm.Path("good.dat");
    SaveSnapshot(db, ShopSchema(), good);
    AddDish("stays");
    db.Insert("xs", {{"kssj", now}});
    db.Insert("xsc_dy", {{"xsc_id", 1}});

    // The extra table keeps the file a database with something in it after all the shop's tables
    // are dropped.
    QStringList every_table = {"create table notes (x text)"};
    // TableName is needed because a table is called union, which is an SQL keyword.
    for (const Schema::Table& table : ShopSchema().tables)
        every_table << "drop table " + TableName(table.name);
    // A missing table is named in schema order, and a view called log does not pass for the table
    // log. The last case claims a version one above the schema's.
    const QList<Spoilt> kSpoilt = {
        {every_table, "缺少数据表 addjf、canduan"},
        {{"drop table xs"}, "缺少数据表 xs："},
        {{"drop table log", "create view log as select * from yg"}, "缺少数据表 log："},
        {{"alter table xs drop column djzt"}, "缺少数据列 xs.djzt："},
        // Only a backup written before versions were recorded may lack what came later.
        {{"drop table xsc_dy"}, "缺少数据表 xsc_dy："},
        {{QString("pragma user_version = %1").arg(ShopSchema().Version() + 1)}, "来自更新版本的程序"},
    };
    ExpectEachRefused(good, kSpoilt);
}

// A backup from outside may be made to compute what it yields: only what it stores is read, and only values
// that their columns can hold.
TEST_P(Databases, ASnapshotRestoresOnlyStoredValuesThatFitTheirColumns) {
    AddDish("saved");
    const QString good = dm.Path("good.dat");
    SaveSnapshot(db, ShopSchema(), good);
    db.ExecSql("delete from sp");
    AddDish("stays");

    QStringList dish_columns;
    // Kept in a variable because the loops below walk columns that belong to it.
    const Schema schema = ShopSchema();
    for (const Schema::Column& column :
         std::ranges::find(schema.tables, QString("sp"), &Schema::Table::name)->columns)
        dish_columns << column.name;
    // 300,000 dishes from a view of nothing, in a file of a few pages.
    const QStringList invented = {"drop table sp",
                                  "create view made as with recursive n(i) as (select 1 union all select i + "
                                  "1 from n where i < 300000) "
                                  "select i as " +
                                      dish_columns.join(", i as ") + " from n",
                                  "create virtual table sp using fts5(" + dish_columns.join(", ") +
                                      ", content='made', content_rowid='id')"};
    // The values sit just outside their types: 3000000000 exceeds 32 bits, 9e999 becomes infinity
    // in SQLite, and February has no 30th. In the last case "create table as" drops the primary
    // key, so inserting the table into itself gives every id twice.
    const QList<Spoilt> kSpoilt = {
        {invented, "含有不是普通数据表的内容 sp"},
        {{"alter table sp drop column guige",
          "alter table sp add column guige text generated always as (printf('%.*c', 100000000, 'x')) "
          "virtual"},
         "含有不是普通数据表的内容 sp.guige"},
        {{"create index big on sp (printf('%.*c', 1000, 'x'))"}, "含有不是普通数据表的内容 big"},
        {{"create index some on sp (mingcheng) where length(printf('%.*c', 1000, 'x')) > 0"},
         "含有不是普通数据表的内容 some"},
        {{"insert into sp (id, mingcheng) values (3000000000, 'beyond')"},
         "数据列 sp.id 有不合该列的值（应当是 -2147483648 到 2147483647 之间的整数）"},
        {{"insert into xs (rs) values (-3000000000)"}, "数据列 xs.rs 有不合该列的值"},
        {{"insert into xs (rs) values (2.5)"}, "数据列 xs.rs 有不合该列的值"},
        {{"insert into xs (xfjine) values ('abc')"}, "数据列 xs.xfjine 有不合该列的值（应当是有限的数字）"},
        {{"insert into xs (xfjine) values (9e999)"}, "数据列 xs.xfjine 有不合该列的值"},
        {{"insert into xs (zbianhao) values (x'00')"}, "数据列 xs.zbianhao 有不合该列的值（应当是文字）"},
        {{"insert into xs (kssj) values ('2026-02-30 12:00:00')"}, "数据列 xs.kssj 有不合该列的值"},
        {{"insert into xs (kssj) values (46000.5)"}, "数据列 xs.kssj 有不合该列的值"},
        {{"insert into MyOle (spid, spimage) values ('1', 'no picture')"},
         "数据列 MyOle.spimage 有不合该列的值（应当是二进制数据）"},
        {{"create table copied as select * from sp", "drop table sp", "alter table copied rename to sp",
          "insert into sp select * from sp"},
         "数据列 sp.id 有重复的值"},
    };
    ASSERT_EQ(Dishes(), QStringList{"stays"});
    ExpectEachRefused(good, kSpoilt);
    const QString file = dm.Path("spoilt.dat");

    // A trigger, a view or a table's check in the file runs no more than the checks do (a check would cost
    // 100 MB a row), and the rest restores as it was.
    QStringList table_columns = {"id integer primary key"};
    // The first column is left out because id is already listed, with its primary key.
    for (const Schema::Column& column :
         std::ranges::find(schema.tables, QString("zy"), &Schema::Table::name)->columns.mid(1))
        table_columns << column.name;
    // The last refused copy still lies at this path and would keep QFile::copy from writing.
    QFile::remove(file);
    QFile::copy(good, file);
    // With checks ignored, SQLite accepts a row whose check is false (a length below 0), and the
    // table then takes the name zy. The trigger would empty xs as soon as a dish was inserted with
    // it in force.
    EditBackup(file, {"insert into xs (xfjine, kssj, rs) values (12.5, '2026-03-18 12:00:00', 4)",
                      "create view slow as select * from sp",
                      "create trigger never after insert on sp begin "
                      "delete from xs; end",
                      "pragma ignore_check_constraints = on",
                      "create table checked (" + table_columns.join(", ") +
                          ", check (length(printf('%.*c', 100000000, 'x')) < 0))",
                      "insert into checked (id, mingcheng) values (1, '大厅1')", "drop table zy",
                      "alter table checked rename to zy"});
    RestoreSnapshot(db, ShopSchema(), file);
    EXPECT_EQ(Dishes(), QStringList{"saved"});
    EXPECT_EQ(db.Get("zy", 1).Text("mingcheng"), "大厅1");
    // The bill is still there although a dish was restored, so the trigger did not run.
    EXPECT_EQ(db.Get("xs", 1).Number("xfjine"), 12.5);
    EXPECT_EQ(db.Get("xs", 1).Time("kssj"), QDateTime(QDate(2026, 3, 18), QTime(12, 0)));
}

TEST_P(Databases, ASnapshotOfAnEarlierVersionRestoresWithoutWhatCameLater) {
    db.Insert("xs", {{"kssj", now}, {"yufjine_counted", 20}});
    db.Insert("xsc_dy", {{"xsc_id", 1}});
    const QString file = dm.Path("old.dat");
    SaveSnapshot(db, ShopSchema(), file);
    // The snapshot is itself an SQLite database and records the schema's version in user_version.
    EXPECT_EQ(Database({.name = file}).Scalar("pragma user_version").Int(), ShopSchema().Version());
    EditBackup(file,
               {"drop table xsc_dy", "pragma user_version = 0"});  // as versions before this one wrote it
    db.Insert("xs", {{"kssj", now}});

    RestoreSnapshot(db, ShopSchema(), file);
    EXPECT_EQ(Count("xs"), 1);
    EXPECT_EQ(db.Get("xs", 1).Number("yufjine_counted"), 20);
    // The shop had a row here and the file has no such table: the table ends up empty instead of
    // keeping the shop's row.
    EXPECT_EQ(Count("xsc_dy"), 0);
    // The shop had already used id 2 for the bill added after the save. The restore sets the
    // counter back to follow the file's one bill.
    EXPECT_EQ(db.Insert("xs", {{"kssj", now}}), 2);

    // Nor is a column that a later version adds asked of a file of this one, but only of one of that version.
    Schema later = ShopSchema();
    // Naming a version one higher raises the version of the whole schema, as Version() is the
    // highest that any table or column names.
    later.tables.first().columns << Schema::Column{"later", ColumnType::Int, {}, later.Version() + 1};
    SaveSnapshot(db, ShopSchema(), file);
    RestoreSnapshot(db, later, file);
    // The same file now claims the later version, so the column it lacks is no longer excused.
    EditBackup(file, {QString("pragma user_version = %1").arg(later.Version())});
    EXPECT_REFUSED(RestoreSnapshot(db, later, file), "缺少数据列 addjf.later");
}

TEST(Schemas, AreOfTheLatestVersionThatATableOrColumnNames) {
    EXPECT_EQ(Schema::Parse("table a\n  id id\n").Version(), 1);
    // "from 3" is the first id and "since" a version: the table is of version 2, its column b of
    // 3, and the higher one counts.
    const Schema schema = Schema::Parse("table a from 3 since 2\n  id id\n  b text default 'x' since 3\n");
    EXPECT_EQ(schema.Version(), 3);
    EXPECT_EQ(schema.tables[0].first_id, 3);
    // The default keeps its quotes, as a piece of SQL and not as the bare value.
    EXPECT_EQ(schema.tables[0].columns[1].default_value, "'x'");
    EXPECT_REFUSED(Schema::Parse("table a\n  id id since\n"), "Unexpected words");
    EXPECT_REFUSED(Schema::Parse("table a since 0\n  id id\n"), "must be 1 or more");
}

}  // namespace
}  // namespace mensaro
