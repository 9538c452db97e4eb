// Chooses the database: the embedded one, or a PostgreSQL server.
#pragma once

#include "core/connection_settings.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// It only writes the settings. The running connection is never touched.
class Tcon_frm : public FormDialog {
public:
    Tcon_frm(Tdm& dm, QWidget* parent);

private:
    ConnectionSettings Entered() const;
    void Test();
    void SetTested(const QString& con);

    Tdm& dm_;
    const ConnectionSettings stored_;
    QLineEdit* address_;
    QLineEdit* user_;
    PasswordEdit* password_;
    QPushButton* confirm_;
    QString tested_;  // the connection string of the last successful test
};

}  // namespace mensaro
