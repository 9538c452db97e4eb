/*
 * Runs statements on a PostgreSQL connection through libpq, preparing each SQL text once and
 * reusing it by name. Run has Prepared find or make the statement, sends the values as ParameterOf
 * writes them, and hands each row to the caller as it arrives, with Read turning the server's text
 * into values. The map of prepared names must match what the server session holds, so Forget
 * empties both together. Errors in preparing, sending and reading meet in Fail, which tells a
 * silent server from a lost connection and from a refused statement.
 */
#include "platform/db/server_statements.h"

#include <libpq-fe.h>

#include <QDate>
#include <QScopeGuard>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/repeated_texts.h"

namespace mensaro {
namespace {

constexpr size_t kMostStatements = 500;
// The server's types, from its catalogue pg_type.
constexpr Oid kBoolType = 16;
constexpr Oid kByteaType = 17;
constexpr Oid kNameType = 19;
constexpr Oid kBigIntType = 20;
constexpr Oid kSmallIntType = 21;
constexpr Oid kIntegerType = 23;
constexpr Oid kTextType = 25;
constexpr Oid kOidType = 26;
constexpr Oid kRealType = 700;
constexpr Oid kDoubleType = 701;
constexpr Oid kCharType = 1042;
constexpr Oid kVarcharType = 1043;
constexpr Oid kDateType = 1082;
constexpr Oid kTimestampType = 1114;
constexpr Oid kTimestampWithZoneType = 1184;  // sent in the session's zone, which is the till's
constexpr Oid kNumericType = 1700;
constexpr int kWholeSecondsLength = 19;  // of "yyyy-MM-dd HH:mm:ss"
// libpq's code for the binary format; 0 stands for text.
constexpr int kBinary = 1;

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// The statement with PostgreSQL's $1, $2 … for each ? outside quotes.
QByteArray Numbered(const QString& sql) {
    QString numbered;
    numbered.reserve(sql.size() + sql.size() / 8);
    // Null outside quotes, else the quote that ends the text. In "a = ? and b = '?'" only the
    // first ? becomes $1. A doubled quote inside a text closes and reopens it, which comes to the
    // same.
    QChar quote;
    int parameters = 0;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '?') {
            numbered += '$' + QString::number(++parameters);
            continue;
        }
        numbered += c;
    }
    return numbered.toUtf8();
}

// A parameter as the server reads it: numbers and texts in its text form, bytes as they are.
struct Parameter {
    QByteArray data;
    // Kept apart from `data`, because an empty text is a value and not NULL.
    bool is_null = false;
    int format = 0;
};

Parameter ParameterOf(const Value& value) {
    const QVariant bound = value.Bound();
    switch (bound.typeId()) {
        case QMetaType::UnknownType:
            return {.data = {}, .is_null = true};
        case QMetaType::LongLong:
            return {.data = QByteArray::number(bound.toLongLong())};
        case QMetaType::Double: {
            const double number = bound.toDouble();
            if (std::isnan(number)) return {.data = "NaN"};
            if (std::isinf(number)) return {.data = number < 0 ? "-Infinity" : "Infinity"};
            // The shortest digits that read back as the same double: 0.1 is sent as 0.1, with no
            // trailing noise.
            return {.data = QString::number(number, 'g', QLocale::FloatingPointShortest).toLatin1()};
        }
        case QMetaType::QByteArray:
            return {.data = bound.toByteArray(), .format = kBinary};
        default:
            return {.data = bound.toString().toUtf8()};
    }
}

// A number as the server writes it; false for a text that is none.
template <class T>
bool Parse(QByteArrayView text, T& number) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "12.5" read as an integer stops at the point and counts as
    // no number.
    return error == std::errc() && stop == end;
}

// Text that does not fit a double, such as a numeric of 400 digits, comes back as NaN and does not
// throw.
Value FloatingOf(QByteArrayView text) {
    if (double number = 0; Parse(text, number)) return number;
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::numeric_limits<double>::quiet_NaN();
}

// The server's text of a value, read as it comes. A timestamp is already the text that a Value holds.
Value Read(const PGresult* result, int row, int column, RepeatedTexts& texts) {
    // Must come first: for NULL, PQgetvalue returns an empty string, which would pass for an empty
    // text.
    if (PQgetisnull(result, row, column)) return {};
    const QByteArrayView text(PQgetvalue(result, row, column), PQgetlength(result, row, column));
    switch (PQftype(result, column)) {
        case kTimestampType:
        case kTimestampWithZoneType:
            // Cuts off fractions and zone: "yyyy-MM-dd HH:mm:ss.zzz+08" keeps its first 19
            // characters. The minimum guards shorter texts such as "infinity", which stay whole.
            return texts.Text(column, text.first(std::min<qsizetype>(text.size(), kWholeSecondsLength)));
        case kSmallIntType:
        case kIntegerType:
        case kBigIntType:
        case kOidType:
            if (qlonglong whole = 0; Parse(text, whole)) return whole;
            return FloatingOf(text);  // beyond 64 bits
        case kRealType:
        case kDoubleType:
        case kNumericType:
            return FloatingOf(text);
        case kBoolType:
            return text == "t" ? 1 : 0;
        case kDateType:
            return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
        case kByteaType: {
            size_t size = 0;
            unsigned char* const bytes =
                PQunescapeBytea(reinterpret_cast<const unsigned char*>(text.data()), &size);
            // Copied before the release, since libpq allocated the buffer and PQfreemem must free
            // it.
            const QByteArray value(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
            PQfreemem(bytes);
            return value;
        }
        case kTextType:
        case kVarcharType:
        case kCharType:
        case kNameType:
        default:
            return texts.Text(column, text);
    }
}

}  // namespace

// Codes that begin with 57P, such as 57P01 for an administrator's shutdown, and 25P03, the timeout
// of an idle transaction, mean that the server ends the session. They count as a lost connection
// even while libpq still reports it as good.
void FailOnServer(bool connected, QByteArrayView code, const QString& text) {
    if (connected && !code.startsWith("57P") && code != "25P03") throw DatabaseError("数据库错误：" + text);
    const QString advice = "与数据库服务器的连接已经断开，请检查服务器和网络，然后重新启动程序\n";
    throw DatabaseError((advice + text).trimmed());
}

void FailOnSilentServer(std::chrono::milliseconds limit) {
    // The client library's own words would speak of a server that closed the connection or crashed.
    const QString seconds = QString::number(limit.count() / 1000.0);
    throw DatabaseError(
        "与数据库服务器的连接已经断开：服务器 " + seconds +
        " 秒没有应答。\n请检查服务器的电脑或虚拟机是否停止响应、数据库服务是否暂停，以及网络，"
        "然后重新启动程序");
}

// `result` may be null, when nothing was sent or no result could be made; the message then comes
// from the connection, and there is no code. The deadline is asked first, because a connection
// that it shut would otherwise be reported in libpq's words.
void ServerStatements::Fail(const PGresult* result) const {
    if (deadline_ && deadline_->HasShut()) FailOnSilentServer(deadline_->Limit());
    const QString text =
        QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(connection_)).trimmed();
    const char* const code = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    FailOnServer(PQstatus(connection_) == CONNECTION_OK, code ? code : "", text);
}

// The server's answer is not checked. Should it refuse, as it does inside a failed transaction,
// the old statements linger there but cannot clash, since `named_` goes on counting and no name is
// used twice.
void ServerStatements::Forget() {
    if (statements_.empty()) return;
    statements_.clear();
    Result(PQexec(connection_, "deallocate all"));
}

// The key is the SQL with its ? marks. At 500 statements all are dropped at once and prepared
// again as they are needed. The returned reference points into the map and holds only until
// Forget.
const QByteArray& ServerStatements::Prepared(const QString& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    if (statements_.size() >= kMostStatements) Forget();
    const QByteArray name = "mensaro_" + QByteArray::number(++named_);
    // No parameter types are given, so the server infers them from the statement. A statement that
    // fails here is not stored, and the next call tries it again.
    const Result prepared(PQprepare(connection_, name.constData(), Numbered(sql).constData(), 0, nullptr));
    if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) Fail(prepared.get());
    return statements_.emplace(sql, name).first->second;
}

// Returns the number of rows changed, or 0 for a statement that has result columns. Since rows are
// visited as they arrive, an error can still follow after `visit` has seen some of them.
int ServerStatements::Run(const QString& sql, const Values& values, const std::function<void(Row)>& visit) {
    StatementDeadline::Watch watch(deadline_);  // also over preparing and finishing
    const QByteArray& name = Prepared(sql);

    std::vector<Parameter> parameters;
    parameters.reserve(values.size());
    for (const Value& value : values) parameters.push_back(ParameterOf(value));
    // These pointers lead into `parameters`, which must stay unchanged until the query is sent.
    std::vector<const char*> data;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Parameter& parameter : parameters) {
        data.push_back(parameter.is_null ? nullptr : parameter.data.constData());
        lengths.push_back(static_cast<int>(parameter.data.size()));
        formats.push_back(parameter.format);
    }
    // The final 0 asks for results as text, which is the form that Read expects.
    if (!PQsendQueryPrepared(connection_, name.constData(), static_cast<int>(parameters.size()), data.data(),
                             lengths.data(), formats.data(), 0)) {
        Fail(nullptr);
    }
    // Takes effect only between sending the query and the first PQgetResult.
    PQsetSingleRowMode(connection_);  // rows one by one, as they come, rather than all held at once
    // What a caller leaves unread is read to the end, so that the connection is ready for the next statement.
    const auto finish = qScopeGuard([&] {
        while (PGresult* const rest = PQgetResult(connection_)) PQclear(rest);
    });

    QStringList names;
    std::optional<RepeatedTexts> texts;
    int changed = 0;
    Result failure;
    while (Result result{PQgetResult(connection_)}) {
        watch.Answered();
        switch (PQresultStatus(result.get())) {
            case PGRES_SINGLE_TUPLE:
            case PGRES_TUPLES_OK:
                // A single-row result comes for each row, then an empty PGRES_TUPLES_OK. A query
                // without rows sends only the latter, which still names the columns.
                if (!texts) {
                    for (int i = 0; i < PQnfields(result.get()); ++i)
                        names << QString::fromUtf8(PQfname(result.get(), i));
                    texts.emplace(names.size());
                }
                for (int row = 0; row < PQntuples(result.get()); ++row) {
                    Values cells(names.size());
                    Value* const cell = cells.data();
                    for (int i = 0; i < names.size(); ++i) cell[i] = Read(result.get(), row, i, *texts);
                    if (visit) visit(Row::FromLists(names, std::move(cells)));
                }
                break;
            case PGRES_COMMAND_OK:
                // PQcmdTuples is empty for commands that count no rows, such as "create table",
                // and toInt makes that 0.
                changed = QByteArrayView(PQcmdTuples(result.get())).toInt();
                break;
            default:
                // Keeps the first failure and reads on, so that the throw below finds the results
                // drained.
                if (!failure) failure = std::move(result);
        }
    }
    if (failure) Fail(failure.get());
    // The end of the results does not prove that all arrived; without this check, rows cut short
    // by a lost connection could pass for the whole.
    if (PQstatus(connection_) != CONNECTION_OK) Fail(nullptr);
    return names.isEmpty() ? changed : 0;
}

}  // namespace mensaro
