#pragma once
// Shown when a stored session could not be restored because the service
// could not be reached or failed: retry, or log in with another account.
#include <QWidget>

class LayarGangguanServer : public QWidget {
    Q_OBJECT
public:
    explicit LayarGangguanServer(const QString& teks, QWidget* parent = nullptr);
    const QString& teks() const { return _teks; }

private:
    QString _teks;
};
