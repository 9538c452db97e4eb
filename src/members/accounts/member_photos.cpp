#include "members/accounts/member_photos.h"

#include "core/logs.h"

namespace mensaro {
namespace {

// The stored extension becomes part of a path, so only the known ones pass.
QString PlainExtension(const QString& stored) {
    static const QStringList kKnown = {".jpg", ".jpeg", ".bmp", ".png"};
    return kKnown.contains(stored.toLower()) ? stored.toLower() : kKnown.first();
}

}  // namespace

MemberPhoto LoadMemberPhoto(Tdm& dm, int member_id) {
    const QString spid = QString::number(member_id);
    const std::optional<Row> row = dm.db.First("select spimage, tpgs from MyOle where spid = ?", {spid});
    if (!row) return {};
    const MemberPhoto photo{(*row)["spimage"].Bytes(), PlainExtension(row->Text("tpgs"))};
    try {
        WriteFile(dm.Path("picture/" + spid + photo.tpgs), photo.spimage);
    } catch (const Error& error) {
        WriteErrorLog(dm, error.Text());  // the photo is shown from its bytes and does not need the copy
    }
    return photo;
}

void SaveMemberPhoto(Tdm& dm, int member_id, const MemberPhoto& photo) {
    const QString spid = QString::number(member_id);
    Transaction transaction(dm.db);
    dm.db.ExecSql("delete from MyOle where spid = ?", {spid});
    if (!photo.spimage.isEmpty()) {
        dm.db.ExecSql("insert into MyOle (spid, spimage, tpgs) values (?, ?, ?)",
                      {spid, photo.spimage, PlainExtension(photo.tpgs)});
    }
    transaction.Commit();
}

}  // namespace mensaro
