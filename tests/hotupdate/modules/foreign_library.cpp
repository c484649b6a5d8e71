// A sound shared library that is no script module.
extern "C" int SomethingElse() {
    return 0;
}
