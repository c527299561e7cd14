#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

// Records, in order, each time one of the program's windows is shown or hidden: "show xz",
// "hide Form2". With a probe, each entry also holds what the probe read at that moment:
// "show Form2 (y=0)".
class WindowEvents : public QObject {
public:
    explicit WindowEvents(std::function<QString()> probe = {});
    ~WindowEvents() override;

    const QStringList &events() const { return events_; }
    void clear() { events_.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QString()> probe_;
    QStringList events_;
};
