/*
 * Starts Qt and the runtime, shows the start window and runs the event loop.
 */
#include "Form1.h"

#include "common/runtime/Runtime.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    rt::startup(app);
    app.setWindowIcon(QIcon(QStringLiteral(":/drelvo.ico")));
    rt::form<Form1>().Show();
    return app.exec();
}
