// The main() of a widget benchmark: offscreen, one application, then the
// benchmarks. Included by exactly one file of each benchmark program.
#pragma once

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
