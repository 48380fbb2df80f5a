// The program of a library's link check: it runs nothing. Linking it pulls in every object of the
// library and only the libraries that library declares it uses, so a call into any other module
// is an undefined reference.
int main() {
  return 0;
}
