// The UDP link over which the tills of a shop tell each other to reload, and send tests and notices.
#pragma once

#include <QTimer>
#include <QUdpSocket>

namespace mensaro {

// Every failure throws.
class TerminalLink : public QObject {
    Q_OBJECT
public:
    TerminalLink();

    // `bind_ip` is one of this computer's `addresses`. The port 0 is any free one.
    void Bind(const QString& bind_ip, const QStringList& addresses, int port);
    const QString& BindIP() const { return bind_ip_; }
    int Port() const { return server_.localPort(); }

    void BroadcastRefresh();
    void SendTestMessage();
    // A till without a network has nobody to tell.
    void SendNotice(const QString& user, const QString& text);

signals:
    // Once for a burst of datagrams.
    void RefreshAsked();
    void TestReceived(const QString& sender);
    void NoticeReceived(const QString& text);

private:
    bool IsAlone() const { return bind_ip_ == "127.0.0.1"; }
    void Send(const QByteArray& datagram);
    void Receive();

    QUdpSocket server_;
    QUdpSocket client_;
    QTimer burst_;
    QString bind_ip_;
    QStringList addresses_;
    QHostAddress everyone_;
};

}  // namespace mensaro
