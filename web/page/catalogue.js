// The page's words in the page's language. Every text the page shows itself
// is written here in German and marked with qsTranslate('context', 'text'),
// so that tools/update-catalogue.sh finds it for i18n/zelkor_en.ts.
export function qsTranslate(context, source) {
  return source;
}
