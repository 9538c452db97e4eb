/*
 * Translates between the fields of the connection window, the `con` string in sys.ini and the
 * address that the database layer opens. Save keeps the password in a file of its own, and
 * AddressOf reads it back through the `passfile` parameter of the URI. ConnectToShop goes from
 * `con` to an open database, and on failure rewrites the settings before passing the error on.
 */
#include "core/connection_settings.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include "platform/db/connection_fault.h"

namespace mensaro {
namespace {

constexpr char kSection[] = "connection";
constexpr char kDatabaseName[] = "dalvoren_mensaro";
constexpr char kPasswordFile[] = "data/pgpass";
constexpr QByteArrayView kAnyLogin = "*:*:*:*:";  // libpq's host:port:database:user: before the password

QString ReadPassword(const QString& file) {
    if (!QFileInfo(file).isFile()) return {};
    // Skips four fields ending in a colon, in which a backslash protects the next character, and
    // captures the rest of the first matching line. The replacement then removes the escapes, so
    // `a\:b` is read as `a:b`.
    static const QRegularExpression kLine(R"(^(?:(?:[^:\\\n]|\\.)*:){4}(.*)$)",
                                          QRegularExpression::MultilineOption);
    return kLine.match(ReadFile(file)).captured(1).replace(QRegularExpression(R"(\\(.))"), R"(\1)");
}

DatabaseAddress AddressOf(const Tdm& dm, const QString& con) {
    if (con.startsWith("sqlite:")) {
        const QString folder = dm.ini.ReadString(kSection, "datapath").replace('\\', '/');
        return {.name = dm.Path("data/" + folder + "/" + con.section(':', 1))};
    }
    const QUrl url(con);
    if (url.scheme() != "postgresql" || url.host().isEmpty()) throw Error("数据库地址不正确");
    // The path of the URI begins with a slash, which mid(1) removes to leave the database name.
    return {.engine = Engine::Postgres,
            .name = url.path().mid(1),
            .host = url.host(),
            .port = url.port(DatabaseAddress::kDefaultPort),
            .user = url.userName(),
            .password = ReadPassword(dm.Path(QUrlQuery(url).queryItemValue("passfile", QUrl::FullyDecoded)))};
}

}  // namespace

ConnectionSettings ConnectionSettings::Load(const Tdm& dm) {
    return {dm.ini.ReadString(kSection, "conip"), dm.ini.ReadString(kSection, "user", "mensaro"),
            ReadPassword(dm.Path(kPasswordFile))};
}

void ConnectionSettings::Save(Tdm& dm, const QString& con) const {
    // The password file is dealt with first: if that throws, sys.ini still holds the previous
    // connection.
    const QString file = dm.Path(kPasswordFile);
    // The built-in database needs no password: the server's is not kept where it is no longer needed.
    if (!OnServer()) {
        if (QFile::exists(file) && !QFile::remove(file)) throw Error("无法删除文件 " + file);
    } else {
        // Backslashes are doubled before colons are escaped; the other way round, the backslash
        // added for a colon would be doubled too.
        const QByteArray escaped = password.toUtf8().replace('\\', "\\\\").replace(':', "\\:");
        WriteFile(file, kAnyLogin.toByteArray() + escaped + '\n', Access::OwnerOnly);
    }
    dm.ini.Remove(kSection, "password");
    dm.ini.Write(kSection, {{"conip", conip}, {"user", user}, {"con", con}});
}

bool ConnectionSettings::OnServer() const {
    const QString server = conip.trimmed();
    return !server.isEmpty() && server != ".";
}

QString ConnectionSettings::ConnectionString() const {
    if (!OnServer()) return QString("sqlite:%1.db").arg(kDatabaseName);
    const QString server = conip.trimmed();

    QUrl url;
    url.setAuthority(server, QUrl::StrictMode);
    // An "@" is refused because the user has a field of its own and is put before the server
    // below, percent-encoded.
    if (!url.isValid() || url.host().isEmpty() || server.contains('@')) throw Error("数据库地址不正确");
    return QString("postgresql://%1@%2/%3?passfile=%4")
        .arg(QUrl::toPercentEncoding(user.trimmed()), url.authority(QUrl::FullyEncoded), kDatabaseName,
             kPasswordFile);
}

DatabaseAddress ConnectionSettings::Address(const Tdm& dm) const {
    DatabaseAddress address = AddressOf(dm, ConnectionString());
    // The password in the field replaces the one AddressOf read from the file, so settings can be
    // tried before they are saved.
    address.password = password;
    return address;
}

void OpenShopDatabase(Database& db, const DatabaseAddress& address) {
    try {
        db.Open(address, Database::IfMissing::Create);
    } catch (const DatabaseError& error) {
        const QString fault = address.engine == Engine::Postgres ? ConnectionFault(address) : QString();
        if (fault.isEmpty()) throw;
        throw DatabaseError(fault + "\n" + error.Text());  // the server's own words for the technician
    }
}

void ConnectToShop(Tdm& dm) {
    // Starts with `con` alone, so an address that cannot be parsed leaves the other fields as they
    // were.
    Row on_failure = {{"con", ""}};
    try {
        const DatabaseAddress address = AddressOf(dm, dm.ini.ReadString(kSection, "con"));
        if (address.engine == Engine::Sqlite) {
            MakeFolder(QFileInfo(address.name).path());
        } else {
            // With an empty address, "确定" in the connection window would choose the embedded database.
            const QString host = address.host.contains(':') ? "[" + address.host + "]" : address.host;
            // QUrl returns an IPv6 host without its brackets, so they were put back above:
            // `fe80::1` with port 6000 becomes `[fe80::1]:6000`, where the port can be told apart.
            on_failure.Set("conip", host + ":" + QString::number(address.port)).Set("user", address.user);
        }
        OpenShopDatabase(dm.db, address);
    } catch (const Error&) {
        dm.ini.Write(kSection, on_failure);
        throw;
    }
}

}  // namespace mensaro
