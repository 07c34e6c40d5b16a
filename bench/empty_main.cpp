// The baseline for start-up measurements: a C++ program that does nothing,
// built and linked like the front end.

int main() {}
