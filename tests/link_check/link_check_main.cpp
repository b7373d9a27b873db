// The program of a link check: it is linked with every object of one module's
// library and with the libraries below it, so that a module naming something
// of a module above it fails to link. It is never run.
int main() {
    return 0;
}
