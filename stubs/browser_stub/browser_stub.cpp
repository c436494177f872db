// Stands in for the host's UI-data module.
extern "C" {
void FileBrowserChDir() {}
void UpdateBrowseVar() {}
}
